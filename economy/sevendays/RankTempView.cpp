/*
 * Fills one ranking row from its element and from the type of the ranking it belongs to. The type
 * decides which parts show: 4 swaps the head for the guild icon, 3 adds the star, and 7 hides the
 * level label and may show the VIP badge. SetData can run before or after Awake, since both go
 * through Bind.
 */
#include "economy/sevendays/RankTempView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/VipLevelDigits.h"

namespace Zel::SevendaysAward::View {

using GameBase::Language::Language;

namespace {
void Show(Engine::UISprite* s, bool on) {
    if (s)
        s->gameObject()->SetActive(on);
}
}  // namespace

void RankTempView::Awake() {
    Bind();
}

// The parts are found on first use: the ranking tab may fill a row that has not woken yet (a clone under a
// hidden parent), and the row must still show what it was given.
void RankTempView::Bind() {
    if (m_bound)
        return;
    // Set before the lookups, so they run once; a part not found then stays null and is skipped by
    // the checks in SetData.
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_spRank = parts.TryGet<Engine::UISprite>("rank");
    m_spHead = parts.TryGet<Engine::UISprite>("head");
    m_lbName = parts.TryGet<Engine::UILabel>("name");
    m_lbLevel = parts.TryGet<Engine::UILabel>("level");
    m_spGuildIcon = parts.TryGet<Engine::UISprite>("guildIcon");
    m_spStar = parts.TryGet<Engine::UISprite>("star");
    m_spVip = parts.TryGet<Engine::UISprite>("vip");
    m_vipLevelDecade = parts.TryGet<Engine::UISprite>("vip/decade");
    m_vipLevelUnit = parts.TryGet<Engine::UISprite>("vip/unit");
}

void RankTempView::SetData(const Model::SevenDayRankElement& row, uint32_t,
                           const Model::SevenDaysRankData& data) {
    // Must come first: on a row that has not woken, the part references below are still unset.
    Bind();
    const uint32_t type = data.type;
    if (m_lbLevel) {
        // The value fills the text of the ranking's desId, and for type 7 the label is then
        // hidden.
        m_lbLevel->text(Language::GetLanguageById(data.desId, row.value));
        m_lbLevel->gameObject()->SetActive(type != 7);
    }
    if (m_lbName)
        m_lbName->text(row.name);
    // Rank 1 gives "paihangbang_no1_icon".
    if (m_spRank)
        m_spRank->spriteName("paihangbang_no" + std::to_string(row.rank) + "_icon");
    Show(m_spHead.get(), type != 4);
    Show(m_spGuildIcon.get(), type == 4);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The badge needs all four conditions, so a value of 0 or a missing GameProxy hides it even in
    // a type 7 ranking.
    Show(m_spVip.get(), type == 7 && row.value != 0 && game && game->ShowVip());
    SetVIPLevelSprite(row.value, m_vipLevelDecade.get(), m_vipLevelUnit.get());
    if (m_spGuildIcon)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            m_spGuildIcon->atlas(ui->GetAtlas("guild_icon"));
    // The photo field has two readings: for type 4 it is a sprite name in the "guild_icon" atlas,
    // so 12 becomes "12"; otherwise it goes to SetHeroPhoto.
    if (type == 4) {
        if (m_spGuildIcon)
            m_spGuildIcon->spriteName(std::to_string(row.photo));
    } else if (m_spHead) {
        UI::UIUtil::SetHeroPhoto(m_spHead.get(), row.photo);
    }
    Show(m_spStar.get(), type == 3);
}

void RankTempView::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decadeSprite,
                                     Engine::UISprite* unitSprite) {
    UI::VipLevelDigits::Draw(level, decadeSprite, unitSprite, UI::VipLevelDigits::OneDigitOn::Tens);
}

}  // namespace Zel::SevendaysAward::View
