/*
 * Shows the drawn opponent and counts down to the guild war battle. InitFixedObjects finds the
 * widgets, fills them from the controller's enemy player and starts the repeating Step, which ends
 * by asking the controller to start the battle.
 */
#include "social/guild/GuildGotOpponentMemberView.h"

#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"
#include "social/guild/GuildWar.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
}  // namespace

void GuildGotOpponentMemberView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbTitle = U::Get<Engine::UILabel>(self, "core/lbTitle");
    lbCountDown = U::Get<Engine::UILabel>(self, "core/lbCountDown");
    lbCountDownWord = U::Get<Engine::UILabel>(self, "core/lbCountDownWord");
    spHead = U::Get<Engine::UISprite>(self, "core/spHead");
    lbName = U::Get<Engine::UILabel>(self, "core/lbName");
    lbPower = U::Get<Engine::UILabel>(self, "core/lbPower");
    lbJob = U::Get<Engine::UILabel>(self, "core/lbJob");
    spVip = self->Find("core/spVip");
    lbLevel = U::Get<Engine::UILabel>(self, "core/lbLevel");
    U::Word(lbTitle, 14440011);
    _counter = START;
    ShowOpponent();
    U::Word(lbCountDown, 14440012, _counter);
    U::Word(lbCountDownWord, 14440014);
    InvokeRepeating(STEP, 0, 1, [this] { Step(); });
}

// Without a controller or an enemy the labels keep their old content, but the countdown still
// runs.
void GuildGotOpponentMemberView::ShowOpponent() {
    Controller::GuildController* guild = Controller::GuildController::Instance();
    if (!guild || !guild->EnemyPlayer())
        return;
    const Protocol::ClientBattlePlayer& enemy = *guild->EnemyPlayer();
    UI::UIUtil::SetHeroPhoto(spHead, enemy.photo());
    U::Text(lbName, PlainText(enemy.charname()));
    U::Text(lbJob, Model::GuildProxy::GetPositionDescription(enemy.guild_job()));
    U::Word(lbPower, 14440009, enemy.effect64());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    U::Show(spVip, game && game->ShowVip() && enemy.viplevel() != 0);
    U::Text(lbLevel, std::to_string(enemy.charlevel()));
}

// From 5, four calls show 4, 3, 2 and 1; the fifth finds 1, stops the repeat and starts the
// battle, so 0 is not shown. The test before the decrement keeps the unsigned counter from
// wrapping to 255.
void GuildGotOpponentMemberView::Step() {
    const uint8_t before = _counter;
    if (_counter > 0)
        --_counter;
    if (before <= 1) {
        // Cancelled before the battle starts, so that no further Step can start it again.
        CancelInvoke(STEP);
        if (Controller::GuildController* guild = Controller::GuildController::Instance())
            guild->StartGuildWarBattle();
        return;
    }
    U::Word(lbCountDown, 14440012, _counter);
}

}  // namespace Zel::Guild::View
