#include "social/guild/GuildGotOpponentMemberView.h"

#include "game/GameProxy.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"
#include "social/guild/GuildWar.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildWar;
}  // namespace

void GuildGotOpponentMemberView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    U::Word(U::Get<Engine::UILabel>(self, "core/lbTitle"), 14440011);
    _counter = START;
    ShowOpponent();
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCountDown"), 14440012, _counter);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCountDownWord"), 14440014);
    InvokeRepeating(STEP, 0, 1, [this] { Step(); });
}

void GuildGotOpponentMemberView::ShowOpponent() {
    GuildWar* war = GuildWar::Current();
    if (!war || !war->EnemyPlayer())
        return;
    const Protocol::ClientBattlePlayer& enemy = *war->EnemyPlayer();
    Engine::SceneObject* self = gameObject();
    UI::UIUtil::SetHeroPhoto(U::Get<Engine::UISprite>(self, "core/spHead"), enemy.photo());
    U::Text(U::Get<Engine::UILabel>(self, "core/lbName"), PlainText(enemy.charname()));
    U::Text(U::Get<Engine::UILabel>(self, "core/lbJob"),
            Model::GuildProxy::GetPositionDescription(enemy.guild_job()));
    U::Word(U::Get<Engine::UILabel>(self, "core/lbPower"), 14440009, enemy.effect64());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    U::Show(self->Find("core/spVip"), game && game->ShowVip() && enemy.viplevel() != 0);
    U::Text(U::Get<Engine::UILabel>(self, "core/lbLevel"), std::to_string(enemy.charlevel()));
}

void GuildGotOpponentMemberView::Step() {
    const uint8_t before = _counter;
    if (_counter > 0)
        --_counter;
    if (before <= 1) {
        CancelInvoke(STEP);
        if (GuildWar* war = GuildWar::Current())
            war->StartGuildWarBattle();
        return;
    }
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbCountDown"), 14440012, _counter);
}

}  // namespace Zel::Guild::View
