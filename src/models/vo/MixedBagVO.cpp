/*
 * Shares the chosen game's question and answers with that game's name.
 */
#include "models/vo/MixedBagVO.h"

#include <utility>

MixedBagVO::MixedBagVO(std::string gameName, std::string level, std::shared_ptr<GameBaseVO> gameVo)
    : GameBaseVO(ID, std::move(level)),
      _valueArr{std::move(gameName)},
      _gameVo(std::move(gameVo)) {}
