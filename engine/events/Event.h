// An event: a type matched exactly, letter for letter, and a payload of any type.
#pragma once

#include <any>
#include <cassert>
#include <string>
#include <utility>

namespace engine {

class EventDispatcher;

class Event {
public:
    // A text given as `const char*` is kept as std::string, the one type texts are read as.
    explicit Event(std::string type, std::any data = {}, bool bubbles = false)
        : type_(std::move(type)), data_(textsAsStrings(std::move(data))), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    const std::any& data() const { return data_; }
    // The payload as T, or nullptr when there is none. Reading a payload of another type is a
    // fault of the reader or the sender: debug builds stop on it.
    template <class T>
    const T* dataAs() const {
        const T* value = std::any_cast<T>(&data_);
        assert((value || !data_.has_value()) && "event payload read as another type");
        return value;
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
    static std::any textsAsStrings(std::any data) {
        if (const char* const* text = std::any_cast<const char*>(&data)) return orEmpty(*text);
        if (char* const* text = std::any_cast<char*>(&data)) return orEmpty(*text);
        return data;
    }
    static std::string orEmpty(const char* text) {
        return text ? std::string(text) : std::string();
    }

    std::string type_;
    std::any data_;
    bool bubbles_;
    bool stopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace engine
