// The Mixed Bag game: every question is one question of another game, picked at random and run by
// that game's own screen embedded inside this one. The Mixed Bag keeps the lives, the running
// score, the level, the speed-up and the bonus rhythm; the child screen shows everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/AppViewEvents.h"
#include "models/GameTable.h"
#include "models/vo/MixedBagVO.h"
#include "views/CurrentScreen.h"
#include "views/gameView/GameViewBase.h"

class MixedBagView : public GameViewBase {
public:
    static constexpr std::uint32_t VIEW_COLOR = GameTable::MIXED_BAG.color;

    // Its speed-up record is shared with every child it embeds.
    MixedBagView();

    // The embedded screen of the game `viewName` ("ADDITION_VIEW" to "NUMBER_SEARCH_VIEW") asking
    // `vo`; null for a name that is none of the seven.
    static std::unique_ptr<GameViewBase> makeChild(const std::string& viewName,
                                                   std::shared_ptr<GameBaseVO> vo);

    GameViewBase* child() const { return _child.get(); }
    const std::shared_ptr<MixedBagVO>& nowVO() const { return _nowVO; }

private:
    class Questions;

    // Only the background and the feedback panel: the child screen shows everything else.
    void build() override;
    void take(std::shared_ptr<GameBaseVO> question);
    void launchChild();
    void listenToChild();
    void childLaunched();
    void childEnded(const AppViewEvents::Result& result);
    void giveFeedback(bool isCorrect);
    void disposeChild();

    std::shared_ptr<MixedBagVO> _nowVO;
    CurrentScreen<GameViewBase> _child;
};
