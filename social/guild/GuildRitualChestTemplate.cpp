/*
 * Places one chest on the progress bar and shows whether it is open, closed or ready to claim.
 * SetData looks up the threshold for the guild's level and stores it in _score; ChangeChestStatus
 * later compares the day's guild progress with that stored value, so SetData has to run first. The
 * entry points call Bind themselves, so the child references are looked up whichever of them comes
 * first.
 */
#include "social/guild/GuildRitualChestTemplate.h"

#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRitual.h"
#include "social/guild/GuildRitualBoxData.h"
#include "social/guild/GuildViewUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Model::GuildProxy;
}  // namespace

float GuildRitualChestTemplate::ChestX(int32_t parentWidth, uint32_t score, uint32_t maxscore) {
    if (maxscore == 0)
        return static_cast<float>(-(parentWidth / 2));
    // Widened to 64 bits and multiplied before dividing, so the fraction survives: width 600 and
    // score 50 of 200 give 150 along the bar, and x = 150 - 300 = -150.
    const int64_t along = static_cast<int64_t>(parentWidth) * score / static_cast<int64_t>(maxscore);
    return static_cast<float>(along - parentWidth / 2);
}

void GuildRitualChestTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    spChest = U::Get<Engine::UISprite>(gameObject(), "spChest");
    goCanClaim = gameObject()->Find("goCanClaim");
    lbScore = U::Get<Engine::UILabel>(gameObject(), "lbScore");
}

void GuildRitualChestTemplate::Start() {
    Bind();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->AddEffect(goCanClaim.get(), "ui_jisibaoxiang", ui->Get(Controller::GuildRitual::RITUAL_VIEW),
                      false);
}

void GuildRitualChestTemplate::SetData(size_t index, int32_t parentWidth) {
    Bind();
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    _box = Model::GuildRitualBoxData::GetData(guild ? guild->level : 0);
    _score = _box ? _box->ScoreAt(index) : 0;
    gameObject()->localPosition({ChestX(parentWidth, _score, _box ? _box->maxscore : 0), 0, 0});
    U::Text(lbScore.get(), std::to_string(_score));
}

void GuildRitualChestTemplate::ChangeChestStatus(size_t index) {
    Bind();
    // Hidden first, so the early return for a received chest leaves the claim effect off.
    U::Show(goCanClaim.get(), false);
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& ritual = proxy ? proxy->MyRitualInfo() : nullptr;
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    Engine::UISprite* sprite = spChest.get();
    if (ritual && ritual->HasReceivedChest(index)) {
        if (sprite)
            sprite->spriteName(OPEN_SPRITE);
        return;
    }
    if (sprite)
        sprite->spriteName(CLOSED_SPRITE);
    if (guild && guild->todayRitualProgress >= _score)
        U::Show(goCanClaim.get(), true);
}

}  // namespace Zel::Guild::View
