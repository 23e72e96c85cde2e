/*
 * Lays out a translucent strip with a centred line of text, once the stage and therefore its width
 * is known.
 */
#include "controls/NetworkConnection.h"

#include <memory>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/ui/Label.h"
#include "utils/Fonts.h"
#include "utils/ViewHelper.h"

NetworkConnection::NetworkConnection() { setName("networkConnection"); }

void NetworkConnection::build() {
    float width = stage()->stageWidth() - SIDE_SPACE;
    auto strip = std::make_unique<engine::Quad>(width, HEIGHT, COLOR);
    strip->setAlpha(ALPHA);
    addChild(std::move(strip));
    auto label = ViewHelper::getPreFormattedLabel(Fonts::myriadProBold, TEXT_SIZE, std::nullopt,
                                                  0xFFFFFF, "center", width, TEXT_HEIGHT);
    label->setName("networkConnectionText");
    label->setText(_text);
    // Centres the text box in the strip: (100 - 27) / 2 = 36.5.
    label->setY((HEIGHT - TEXT_HEIGHT) / 2);
    _label = addChild(std::move(label));
}

// The text is kept as well, so a change made before the build appears when build() creates the
// label.
void NetworkConnection::changeText(const std::string& text) {
    _text = text;
    if (_label) _label->setText(text);
}
