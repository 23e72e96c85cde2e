// An event: a type matched exactly, letter for letter, and a payload of any type.
#pragma once

#include <any>
#include <string>
#include <utility>

namespace engine {

class EventDispatcher;

class Event {
public:
    explicit Event(std::string type, std::any data = {}, bool bubbles = false)
        : type_(std::move(type)), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    const std::any& data() const { return data_; }
    // The payload as T, or nullptr when it holds something else.
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }
    bool bubbles() const { return bubbles_; }

    // The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Listeners on further objects up the tree are not called.
    void stopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    std::string type_;
    std::any data_;
    bool bubbles_;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace engine
