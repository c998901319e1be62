/*
 * Draws one hero icon and passes its taps to the hero screen it belongs to. HeroInfo(hero) is the
 * centre: it stores the record, builds the big icon on first use and dresses it by sortieHeroType,
 * so that field has to be set before the call. Taps arrive as the messages "Click" and "ClickAdd"
 * and go through Screen, which finds the screen and the icon to act for. Level and equipment
 * events from the proxies only redraw the level and the red dot from the stored record.
 */
#include "heroscreens/view/HeroArrangeAvatarView.h"

#include <optional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EQuality.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

// HeroInfo and RefreshLock also call Bind, so an icon may already be filled when it wakes.
void HeroArrangeAvatarView::Awake() {
    Bind();
    // The icon's tap selects it on the screen above; its add mark asks for a hero for the place.
    RegisterMessage("Click", [this](const Engine::MessageArg&) {
        HeroArrangeAvatarView* icon = this;
        if (HeroArrangeView* v = Screen(icon))
            v->SelectSlot(icon, true);
    });
    RegisterMessage("ClickAdd", [this](const Engine::MessageArg&) {
        HeroArrangeAvatarView* icon = this;
        if (HeroArrangeView* v = Screen(icon))
            v->ClickAddSlot(icon);
    });
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setLevelHandler.Add(this, &HeroArrangeAvatarView::SetLevelHandler);
    if (Model::EquipNewProxy* equips = Model::EquipNewProxy::instance)
        equips->setEquipStrengLevelHandler.Add(this, &HeroArrangeAvatarView::EquipStrengLevelHandler);
    // Tells OnDestroy that Awake ran, so an icon that never woke has nothing to remove.
    m_hooked = true;
}

// `icon` goes in as the tapped icon and may come out as another one. The parents are searched
// first; if no screen is among them, the open screen is asked for its icon with the same
// heroIndex. Null means the tap does nothing, and `icon` is then unchanged.
HeroArrangeView* HeroArrangeAvatarView::Screen(HeroArrangeAvatarView*& icon) {
    for (Engine::SceneObject* o = gameObject(); o; o = o->parent())
        if (auto* v = o->GetComponent<HeroArrangeView>())
            return v;
    // A copy the guide raises above its mask sits outside the screen: its tap is the tap of the screen's
    // own icon at the same place.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    HeroArrangeView* v = ui ? ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath) : nullptr;
    HeroArrangeAvatarView* own = v ? v->GetHeroViewAtIndex(heroIndex) : nullptr;
    if (!own)
        return nullptr;
    icon = own;
    return v;
}

void HeroArrangeAvatarView::OnDestroy() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setLevelHandler.Remove(this, &HeroArrangeAvatarView::SetLevelHandler);
    if (Model::EquipNewProxy* equips = Model::EquipNewProxy::instance)
        equips->setEquipStrengLevelHandler.Remove(this, &HeroArrangeAvatarView::EquipStrengLevelHandler);
}

void HeroArrangeAvatarView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder b(o);
    // A root that is already set is kept; the other parts are looked up afresh.
    if (!root)
        root = o->Find("root");
    selectFrame = o->Find("selectFrame");
    objSortie = o->Find("objSortie");
    addGomeobject = o->Find("addGomeobject");
    add = addGomeobject ? addGomeobject->GetComponent<Engine::UISprite>() : nullptr;
    mainHeroTag = b.TryGet<Engine::UILabel>("mainHeroTag");
    lbSupportTest = b.TryGet<Engine::UILabel>("lbSupportTest");
    lockDesc = b.TryGet<Engine::UILabel>("lockDesc");
    bgSprite = b.TryGet<Engine::UISprite>("bgSprite");
    borderSprite = b.TryGet<Engine::UISprite>("borderSprite");
}

// The group's look is drawn from sortieHeroType as it stands now; changing that field later
// redraws nothing until this runs again.
void HeroArrangeAvatarView::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    Bind();
    _heroInfo = std::move(hero);
    if (!_heroInfo) {
        if (UI::GameResBigView* icon = resView.get())
            icon->gameObject()->SetActive(false);
        ShowSelectFrame(false);
        return;
    }
    if (addGomeobject)
        addGomeobject->SetActive(false);
    // Built once and reused for later heroes. If no icon can be made, resView stays empty and the
    // next call tries again.
    if (!resView && root) {
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root.get(), true)) {
            // The tap is sent on as the "Click" message, so it ends in the handler registered in
            // Awake.
            icon->IsShowDetail = true;
            // The icon takes the touch over the slot: a tap on it selects the slot.
            icon->onClickAction1 = [ref = Engine::Ref<HeroArrangeAvatarView>(this)](UI::GameResBigView*) {
                if (HeroArrangeAvatarView* slot = ref.get())
                    slot->gameObject()->SendMessage("Click");
            };
            resView = icon;
        }
    }
    UI::GameResBigView* icon = resView.get();
    if (icon) {
        icon->GameResData({Game::EGameResType::HERO, _heroInfo->TemplateId(), 1});
        icon->Scale(100);
        // The icon is reused, so the gray of an earlier hero not owned must be taken off before
        // the switch below decides again. The support text and the sortie mark are reset for the
        // same reason.
        icon->SetNormal();
    }
    if (lbSupportTest)
        lbSupportTest->text("");
    if (objSortie)
        objSortie->SetActive(false);
    switch (sortieHeroType) {
        case EArrangeHeroType::NoHave:
            if (icon)
                icon->SetGray();
            break;
        case EArrangeHeroType::Support:
            if (lbSupportTest)
                lbSupportTest->text(Language::GetLanguageById(WordSupport));
            break;
        case EArrangeHeroType::Sortie:
            if (objSortie)
                objSortie->SetActive(true);
            break;
        case EArrangeHeroType::Null:
            break;
    }
    // Only heroes in the sortie or support group can carry a red dot; for the others it is put
    // out, since the reused icon may still show one.
    if (sortieHeroType == EArrangeHeroType::Sortie || sortieHeroType == EArrangeHeroType::Support)
        CheckRedPoint();
    else if (icon)
        icon->IsShowRedPoint(false);
    if (icon)
        icon->gameObject()->SetActive(true);
    ShowLevel();
}

void HeroArrangeAvatarView::ShowLevel() {
    if (!mainHeroTag)
        return;
    mainHeroTag->text(!_heroInfo || sortieHeroType == EArrangeHeroType::NoHave
                          ? std::string()
                          : std::to_string(_heroInfo->level));
}

void HeroArrangeAvatarView::ShowSelectFrame(bool show) {
    if (selectFrame)
        selectFrame->SetActive(show);
}

bool HeroArrangeAvatarView::SelectFrameShown() const {
    return selectFrame && selectFrame->activeSelf();
}

bool HeroArrangeAvatarView::RedPointShown() const {
    const UI::GameResBigView* icon = resView.get();
    return icon && icon->IsShowRedPoint();
}

// One reason out of the five is enough to light the dot, and none puts it out. Outside the two
// formation groups the dot is left as it is.
void HeroArrangeAvatarView::CheckRedPoint() {
    UI::GameResBigView* icon = resView.get();
    if (!icon || !_heroInfo ||
        (sortieHeroType != EArrangeHeroType::Sortie && sortieHeroType != EArrangeHeroType::Support))
        return;
    const Model::HeroInfo* h = _heroInfo.get();
    icon->IsShowRedPoint(Model::HeroUtil::CheckHeroStengthenState(h) ||
                         Model::HeroUtil::CheckHeroUpgradeState(h) || Model::HeroUtil::CheckHeroWing(h) ||
                         Model::HeroUtil::CheckHeroFashionActivate(h) ||
                         Model::HeroUtil::CheckHeroEquipmentsCanUpgrade(h));
}

// Narrower than CheckRedPoint: only the equipment decides. The screen calls it when none of its
// own tab checks gives a reason.
void HeroArrangeAvatarView::ReCheckRedPoint() {
    if (UI::GameResBigView* icon = resView.get(); icon && _heroInfo)
        icon->IsShowRedPoint(Model::HeroUtil::CheckHeroEquipmentsCanUpgrade(_heroInfo.get()));
}

void HeroArrangeAvatarView::RefreshLock() {
    Bind();
    if (addGomeobject)
        addGomeobject->SetActive(true);
    if (_heroInfo)
        return;
    // The null path of the setter hides a leftover icon and the selection frame, and returns
    // before it would hide the add mark shown above.
    HeroInfo(nullptr);
    if (lockDesc)
        lockDesc->text("");
    if (bgSprite)
        bgSprite->color(UI::UIUtil::NormalColor);
    if (Engine::UISprite* border = borderSprite.get()) {
        border->color(UI::UIUtil::NormalColor);
        border->spriteName(UI::GameResUtil::GetFrameByQuality(static_cast<uint32_t>(Game::EQuality::White)));
    }
}

// True only for the known key with a value that reads as a bool; otherwise isSupportBtn keeps its
// value.
bool HeroArrangeAvatarView::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key != "isSupportBtn")
        return false;
    const std::optional<bool> on = value.Bool();
    if (on)
        isSupportBtn = *on;
    return on.has_value();
}

// The group is copied before the hero because HeroInfo reads it while drawing. Both icons then
// share the same hero record.
void HeroArrangeAvatarView::CloneTutorialObject(const HeroArrangeAvatarView& other) {
    sortieHeroType = other.sortieHeroType;
    isSupportBtn = other.isSupportBtn;
    HeroInfo(other._heroInfo);
}

// The event's guid is ignored: any hero's level change makes this icon read its own record again.
void HeroArrangeAvatarView::SetLevelHandler(uint64_t, uint32_t, uint32_t,
                                            std::shared_ptr<const Model::HeroInfo>) {
    CheckRedPoint();
    ShowLevel();
}

void HeroArrangeAvatarView::EquipStrengLevelHandler(uint64_t, uint32_t, uint32_t, uint32_t, uint32_t) {
    CheckRedPoint();
}

}  // namespace Zel::Hero::View
