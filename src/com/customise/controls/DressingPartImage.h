// A worn costume picture: the costume's texture, the costume's name as its id, and the record of
// where it sits.
#pragma once

#include <string>
#include <utility>

#include "com/customise/data/DressingPartInfo.h"
#include "engine/display/Image.h"

class DressingPartImage : public engine::Image {
public:
    DressingPartImage(const engine::Texture* texture, std::string id)
        : engine::Image(texture), _id(std::move(id)) {}

    const std::string& id() const { return _id; }
    const DressingPartInfo& info() const { return _info; }
    void setInfo(DressingPartInfo info) { _info = std::move(info); }

private:
    std::string _id;
    DressingPartInfo _info;
};
