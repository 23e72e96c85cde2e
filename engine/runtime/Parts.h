// Objects a context makes on first use, one of each type, and destroys with itself in the
// reverse order of their making (as the function-local statics they stand for would go).
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Parts {
public:
    Parts() = default;
    ~Parts() { clear(); }
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    // The part of type T, made with `make` (which answers a new T) when there is none yet. A part
    // may ask for other parts while it is being made; those are made first, and go after it.
    template <class T, class Make>
    T& get(Make make) {
        for (const auto& part : parts_) {
            if (*part->type == typeid(T)) return *static_cast<T*>(part->object);
        }
        std::unique_ptr<T> made = make();
        T* raw = made.get();
        parts_.push_back(std::make_unique<Held<T>>(std::move(made)));
        return *raw;
    }
    template <class T>
    T& get() {
        return get<T>([] { return std::make_unique<T>(); });
    }

    // Destroys every part, the last made first. A part asked for by a dying one is made again
    // and goes too.
    void clear() {
        while (!parts_.empty()) {
            std::unique_ptr<Part> last = std::move(parts_.back());
            parts_.pop_back();
            last.reset();
        }
    }

private:
    struct Part {
        virtual ~Part() = default;
        const std::type_info* type = nullptr;
        void* object = nullptr;
    };
    template <class T>
    struct Held final : Part {
        explicit Held(std::unique_ptr<T> made) : value(std::move(made)) {
            type = &typeid(T);
            object = value.get();
        }
        std::unique_ptr<T> value;
    };

    std::vector<std::unique_ptr<Part>> parts_;
};

}  // namespace engine
