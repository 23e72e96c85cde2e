// A Mixed Bag question: the name of the game chosen for it and that game's own question.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "models/GameTable.h"
#include "models/vo/GameBaseVO.h"

class MixedBagVO : public GameBaseVO {
public:
    static constexpr const char* ID = GameTable::MIXED_BAG.subjectId;

    MixedBagVO(std::string gameName, std::string level, std::shared_ptr<GameBaseVO> gameVo);

    // One entry: the game's name, one of the view names "ADDITION_VIEW" to "NUMBER_SEARCH_VIEW".
    const std::vector<std::string>& valueArr() const { return _valueArr; }
    const std::string& ans() const override { return _valueArr.front(); }
    const std::shared_ptr<GameBaseVO>& gameVo() const { return _gameVo; }
    std::string factText() const override { return _gameVo ? _gameVo->factText() : ""; }
    std::string answerShown() const override { return _gameVo ? _gameVo->answerShown() : ""; }

private:
    std::vector<std::string> _valueArr;
    std::shared_ptr<GameBaseVO> _gameVo;
};
