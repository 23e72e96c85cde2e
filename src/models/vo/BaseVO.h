// The base of every question record: the subject id of the game it belongs to.
#pragma once

#include <string>
#include <utility>

class BaseVO {
public:
    explicit BaseVO(std::string id) : _id(std::move(id)) {}
    virtual ~BaseVO() = default;

    const std::string& id() const { return _id; }

private:
    std::string _id;
};
