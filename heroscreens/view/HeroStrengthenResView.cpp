/*
 * Fills a resource cell and tells whether the player owns enough. SetInfo keeps the requirement
 * and counts what is owned at that moment; IsEnough and OpenMap later work from those stored
 * values, so the cell must be given its data again after the stock changes.
 */
#include "heroscreens/view/HeroStrengthenResView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {
// Counts above the 32-bit limit stick at the maximum instead of wrapping: 4294967296 would
// otherwise become 0 and read as owning none.
uint32_t Clamp32(uint64_t n) {
    return n > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(n);
}

// How many of it the cell counts as owned: items, heroes, equipment and seeds; base resources are paid apart.
uint32_t OwnedCount(const Game::GameResData& data) {
    switch (data.eGameResType) {
        case EGameResType::ITEM:
        case EGameResType::Seed:
            return Clamp32(UI::GameResUtil::GetGameResCount(data));
        case EGameResType::HERO: {
            const Model::HeroProxy* heroes = Model::HeroProxy::instance;
            // A hero is either owned or not, so a need of 2 can't be met through this count.
            return heroes && heroes->IsAlreadyHaveHero(data.subId) ? 1 : 0;
        }
        case EGameResType::EQUIP: {
            const Model::EquipNewProxy* equips = Model::EquipNewProxy::instance;
            return equips ? equips->GetEquipCountByType(data.subId) : 0;
        }
        default:
            return 0;
    }
}
}  // namespace

void HeroStrengthenResView::Awake() {
    Bind();
    RegisterMessage("OpenMap", [this](const Engine::MessageArg&) { OpenMap(); });
}

void HeroStrengthenResView::Bind() {
    // Both Awake and SetInfo call this, so data may arrive before Awake has run; references
    // already set are kept.
    if (m_bound)
        return;
    m_bound = true;
    if (!resIcon)
        resIcon = Engine::UIBinder(gameObject()).TryGet<Engine::UISprite>("resIcon");
    if (!resCount)
        resCount = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("resCount");
    if (!soulFrame)
        soulFrame = gameObject()->Find("soulFrame");
}

void HeroStrengthenResView::SetInfo(const Game::GameResData& data) {
    Bind();
    // The cell can be given new data repeatedly, so the frame from the previous resource is taken
    // down first.
    if (soulFrame)
        soulFrame->SetActive(false);
    m_resData = data;
    if (Engine::UISprite* icon = resIcon.get()) {
        if (const UI::UIMgr* ui = UI::UIMgr::Instance())
            icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(data, false)));
        icon->spriteName(UI::GameResUtil::GetGameResIcon(data, false));
    }
    m_ownCount = OwnedCount(data);
    // The soul frame marks hero-soul items.
    if (soulFrame && data.eGameResType == EGameResType::ITEM && HeroScreenLinks::IsHeroSoulItem(data.subId))
        soulFrame->SetActive(true);
    if (Engine::UILabel* label = resCount.get()) {
        label->color(Engine::Color{1, 1, 1, 1});
        // Owning 3 of 5 picks WordShort and owning 5 of 5 picks WordEnough; both texts take owned,
        // then needed.
        label->text(Language::GetLanguageById(m_ownCount < data.count ? WordShort : WordEnough, m_ownCount,
                                              data.count));
    }
}

bool HeroStrengthenResView::IsEnough() const {
    if (m_ownCount >= m_resData.count)
        return true;
    // A failed check opens the tips as a side effect, so call this on a user's action and not
    // merely to read the state.
    UI::UIUtil::ShowResTips(m_resData, Game::ResTipsType::Lack);
    return false;
}

void HeroStrengthenResView::OpenMap() const {
    UI::UIUtil::ShowResTips(m_resData, Game::ResTipsType::Lack);
}

}  // namespace Zel::Hero::View
