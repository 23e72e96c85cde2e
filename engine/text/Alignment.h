// Horizontal and vertical alignment, shared by text formats and the layouts of the UI toolkit.
#pragma once

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

}  // namespace engine
