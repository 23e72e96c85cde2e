// The Mixed Bag game: every question is one question of another game, picked at random and run by
// that game's own screen embedded inside this one. The Mixed Bag keeps the lives, the running
// score, the level, the speed-up and the bonus rhythm; the child screen shows everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/BuildOnStage.h"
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

    // Drops the running child and asks a fresh pick at the Mixed Bag's level.
    void init() override;
    void dispose() override;

    // The embedded screen of the game `viewName` ("ADDITION_VIEW" to "NUMBER_SEARCH_VIEW") asking
    // `vo`; null for a name that is none of the seven.
    static std::unique_ptr<GameViewBase> makeChild(const std::string& viewName,
                                                   std::shared_ptr<GameBaseVO> vo);

    GameViewBase* child() const { return _child.get(); }
    const std::shared_ptr<MixedBagVO>& nowVO() const { return _nowVO; }

private:
    // Lays out the screen once it is on the stage, then asks the first question.
    void build();
    void launchChild();
    void listenToChild();
    void childLaunched();
    void childEnded(const AppViewEvents::Result& result);
    void giveFeedback(bool isCorrect);
    void disposeChild();
    const GameBaseVO& question() const override { return *_nowVO; }
    std::shared_ptr<GameBaseVO> drawQuestion(const std::string& level) override;
    void putNext(std::shared_ptr<GameBaseVO> next) override;
    void askNext(bool afterBonus) override;

    std::shared_ptr<MixedBagVO> _nowVO;
    CurrentScreen<GameViewBase> _child;
    engine::Quad* _bg = nullptr;
    engine::BuildOnStage _build{*this, [this] { build(); }};
};
