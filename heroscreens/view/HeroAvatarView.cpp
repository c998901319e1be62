/*
 * Binds a hero to one big icon and keeps that icon current through proxy events. The HeroInfo
 * setter is the way in: it stores the hero, gets the icon on first use, hands it the hero's
 * template id and then tests the red dot. Level and star events go through Rebind, which repeats
 * that whole binding, while the other proxy events lead at most to CheckFormationRedPoint, which
 * touches only the dot. Start subscribes and OnDestroy unsubscribes, so a handler added to one has
 * to be added to the other.
 */
#include "heroscreens/view/HeroAvatarView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Hero::View {

void HeroAvatarView::Awake() {
    if (!root)
        root = gameObject()->Find("root");
    // The avatar's toggle reports its changes to the bar above it.
    RegisterMessage("ToggleChanged", [this](const Engine::MessageArg&) {
        // The search starts at the parent and stops at the nearest HeroBarView, however many
        // layout objects lie between. An avatar placed outside a bar finds none, and the toggle
        // then has no effect.
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* bar = o->GetComponent<HeroBarView>()) {
                bar->ClickHeroAvatarHandler(this);
                return;
            }
    });
}

void HeroAvatarView::Start() {
    // Subscribed once the first binding is done; every handler goes with the avatar.
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setStarLevelHandler.Add(this, &HeroAvatarView::SetStarLevelHandler);
        heroes->setLevelHandler.Add(this, &HeroAvatarView::SetLevelHandler);
    }
    if (Model::EquipNewProxy* equips = Model::EquipNewProxy::instance) {
        equips->addEquipListHandle.Add(this, &HeroAvatarView::AddEquipHandler);
        equips->setEquipFitOutHandler.Add(this, &HeroAvatarView::FitOutEquipHandler);
        equips->setUnEquipHandler.Add(this, &HeroAvatarView::UnEquipHandler);
    }
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setStrengthenLevelHandler.Add(this, &HeroAvatarView::SetStrengthenLevelHandler);
    // One callback for gained items and one for lost ones, both registered under this avatar as
    // the key that StopFollowingItems takes later.
    HeroScreenLinks::FollowItems(
        this, [this] { Proc_AddItem(); }, [this] { Proc_RemoveItem(); });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &HeroAvatarView::SetBaseResHandler);
    if (Model::EquipProxy* old = Model::EquipProxy::instance)
        old->setStrengthen.Add(this, &HeroAvatarView::SetEquipChange);
    // Tells OnDestroy that there are subscriptions to take back.
    m_hooked = true;
}

// Star events arrive for whichever hero changed, so Rebind compares the guid and the other avatars
// ignore the call.
void HeroAvatarView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                         std::shared_ptr<const Model::HeroInfo>) {
    Rebind(guid);
}

void HeroAvatarView::SetLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                     std::shared_ptr<const Model::HeroInfo>) {
    Rebind(guid);
}

// The equipment list is not examined. New equipment may matter to a hero that does not wear it
// yet, so the dot is tested again whatever was added.
void HeroAvatarView::AddEquipHandler(std::vector<std::shared_ptr<Model::EquipNewInfo>>) {
    CheckFormationRedPoint();
}

void HeroAvatarView::FitOutEquipHandler(uint64_t, std::shared_ptr<Model::EquipNewInfo>) {
    CheckFormationRedPoint();
}

void HeroAvatarView::UnEquipHandler(uint64_t, std::shared_ptr<Model::EquipNewInfo>) {
    CheckFormationRedPoint();
}

// Unlike the level and star handlers this one does not compare the guid and does not bind the icon
// again; it costs one more dot test per avatar.
void HeroAvatarView::SetStrengthenLevelHandler(uint64_t, uint32_t, uint32_t,
                                               std::shared_ptr<const Model::HeroInfo>) {
    CheckFormationRedPoint();
}

void HeroAvatarView::Proc_AddItem() {
    CheckFormationRedPoint();
}

void HeroAvatarView::Proc_RemoveItem() {
    CheckFormationRedPoint();
}

void HeroAvatarView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    // Other resource types are filtered out here, which spares the formation search and the hero
    // check on each of their changes.
    if (type == Game::EBaseResType::Gold || type == Game::EBaseResType::Level)
        CheckFormationRedPoint();
}

void HeroAvatarView::SetEquipChange(uint64_t heroId, std::shared_ptr<const Model::EquipInfo>,
                                    std::shared_ptr<const Model::EquipInfo>) {
    // This event names the hero by template id, whereas Rebind matches by guid; the two ids must
    // not be swapped. An avatar with no hero bound ignores it.
    if (_heroInfo && heroId == _heroInfo->TemplateId())
        CheckFormationRedPoint();
}

void HeroAvatarView::OnDestroy() {
    // Without a completed Start nothing was added, so there is nothing to remove.
    if (!m_hooked)
        return;
    // The proxies are looked up again instead of being kept from Start, so one whose instance is
    // null by now is skipped.
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setStarLevelHandler.Remove(this, &HeroAvatarView::SetStarLevelHandler);
        heroes->setLevelHandler.Remove(this, &HeroAvatarView::SetLevelHandler);
        heroes->setStrengthenLevelHandler.Remove(this, &HeroAvatarView::SetStrengthenLevelHandler);
    }
    if (Model::EquipNewProxy* equips = Model::EquipNewProxy::instance) {
        equips->addEquipListHandle.Remove(this, &HeroAvatarView::AddEquipHandler);
        equips->setEquipFitOutHandler.Remove(this, &HeroAvatarView::FitOutEquipHandler);
        equips->setUnEquipHandler.Remove(this, &HeroAvatarView::UnEquipHandler);
    }
    HeroScreenLinks::StopFollowingItems(this);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &HeroAvatarView::SetBaseResHandler);
    if (Model::EquipProxy* old = Model::EquipProxy::instance)
        old->setStrengthen.Remove(this, &HeroAvatarView::SetEquipChange);
}

void HeroAvatarView::Rebind(uint64_t guid) {
    // The argument is a by-value copy of the shared pointer, so the setter can move it back into
    // _heroInfo while the hero stays alive throughout.
    if (_heroInfo && guid == _heroInfo->guid)
        HeroInfo(_heroInfo);
}

// A null hero is stored and ends the call there: the icon keeps its last picture, and later dot
// tests stop at their own null check. Any other hero reuses the icon that is already present.
void HeroAvatarView::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    // Same lookup as in Awake, repeated so that binding works even if it comes first.
    if (!root)
        root = gameObject()->Find("root");
    // The icon is requested just once; with resView set, later bindings only change its data. The
    // formation and support marks are switched on here, before the icon gets its first data.
    if (!resView && root)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root.get(), true)) {
            icon->IsShowDetail = true;
            icon->heroRes.IsShowFormation = true;
            icon->heroRes.IsShowSupport = true;
            resView = icon;
        }
    UI::GameResBigView* icon = resView.get();
    if (!icon)
        return;
    icon->IsShowDetail = true;
    icon->GameResData({Game::EGameResType::HERO, _heroInfo->TemplateId(), 1});
    // Comes after the new data is set, so the dot is decided for the hero now on the icon and not
    // for the previous one.
    CheckFormationRedPoint();
    icon->Scale(IconScale);
}

// The dot needs both a place in the formation and a positive CheckHeroRedPoint. With a formation
// of {11, 12}, hero 12 goes on to that check, while hero 13 gets no dot and the check is not run.
void HeroAvatarView::CheckFormationRedPoint() {
    UI::GameResBigView* icon = resView.get();
    if (!icon || !_heroInfo)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // A missing game proxy or formation counts as not seated, which turns the dot off.
    const std::vector<uint32_t>* sortie = game ? game->GetFormation() : nullptr;
    const bool seated =
        sortie && std::find(sortie->begin(), sortie->end(), _heroInfo->TemplateId()) != sortie->end();
    icon->IsShowRedPoint(seated &&
                         Model::HeroUtil::CheckHeroRedPoint(_heroInfo.get(), Game::FunctionType::Null));
}

// Null until a hero has been bound and the icon could be obtained.
UI::GameResBigView* HeroAvatarView::ResView() const {
    return resView.get();
}

bool HeroAvatarView::RedPointShown() const {
    const UI::GameResBigView* icon = resView.get();
    return icon && icon->IsShowRedPoint();
}

}  // namespace Zel::Hero::View
