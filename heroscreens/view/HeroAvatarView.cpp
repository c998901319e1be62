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
        for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
            if (auto* bar = o->GetComponent<HeroBarView>()) {
                bar->ClickHeroAvatarHandler(this);
                return;
            }
    });
}

void HeroAvatarView::Start() {
    // Subscribed once the first binding is done; every handler goes with the avatar.
    using Old = std::shared_ptr<const Model::HeroInfo>;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setStarLevelHandler.Add(this,
                                        [this](uint64_t guid, uint32_t, uint32_t, Old) { Rebind(guid); });
        heroes->setLevelHandler.Add(this, [this](uint64_t guid, uint32_t, uint32_t, Old) { Rebind(guid); });
        heroes->setStrengthenLevelHandler.Add(
            this, [this](uint64_t, uint32_t, uint32_t, Old) { CheckFormationRedPoint(); });
    }
    using Piece = Model::EquipNewProxy::Piece;
    if (Model::EquipNewProxy* equips = Model::EquipNewProxy::instance) {
        equips->addEquipListHandle.Add(this, [this](std::vector<Piece>) { CheckFormationRedPoint(); });
        equips->setEquipFitOutHandler.Add(this, [this](uint64_t, Piece) { CheckFormationRedPoint(); });
        equips->setUnEquipHandler.Add(this, [this](uint64_t, Piece) { CheckFormationRedPoint(); });
    }
    HeroScreenLinks::FollowItems(this, [this] { CheckFormationRedPoint(); });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, [this](Game::EBaseResType type, uint32_t, uint32_t) {
            if (type == Game::EBaseResType::Gold || type == Game::EBaseResType::Level)
                CheckFormationRedPoint();
        });
    using Item = Model::EquipProxy::Item;
    if (Model::EquipProxy* old = Model::EquipProxy::instance)
        old->setStrengthen.Add(this, [this](uint64_t heroId, Item, Item) { SetEquipChange(heroId); });
    m_hooked = true;
}

void HeroAvatarView::SetEquipChange(uint64_t heroId) {
    if (_heroInfo && heroId == _heroInfo->TemplateId())
        CheckFormationRedPoint();
}

void HeroAvatarView::OnDestroy() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setStarLevelHandler.RemoveAll(this);
        heroes->setLevelHandler.RemoveAll(this);
        heroes->setStrengthenLevelHandler.RemoveAll(this);
    }
    if (Model::EquipNewProxy* equips = Model::EquipNewProxy::instance) {
        equips->addEquipListHandle.RemoveAll(this);
        equips->setEquipFitOutHandler.RemoveAll(this);
        equips->setUnEquipHandler.RemoveAll(this);
    }
    HeroScreenLinks::StopFollowingItems(this);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.RemoveAll(this);
    if (Model::EquipProxy* old = Model::EquipProxy::instance)
        old->setStrengthen.RemoveAll(this);
}

void HeroAvatarView::Rebind(uint64_t guid) {
    if (_heroInfo && guid == _heroInfo->guid)
        HeroInfo(_heroInfo);
}

void HeroAvatarView::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    if (!root)
        root = gameObject()->Find("root");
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
    CheckFormationRedPoint();
    icon->Scale(IconScale);
}

void HeroAvatarView::CheckFormationRedPoint() {
    UI::GameResBigView* icon = resView.get();
    if (!icon || !_heroInfo)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const std::vector<uint32_t>* sortie = game ? game->GetFormation() : nullptr;
    const bool seated =
        sortie && std::find(sortie->begin(), sortie->end(), _heroInfo->TemplateId()) != sortie->end();
    icon->IsShowRedPoint(seated &&
                         Model::HeroUtil::CheckHeroRedPoint(_heroInfo.get(), Game::FunctionType::Null));
}

UI::GameResBigView* HeroAvatarView::ResView() const {
    return resView.get();
}

bool HeroAvatarView::RedPointShown() const {
    const UI::GameResBigView* icon = resView.get();
    return icon && icon->IsShowRedPoint();
}

}  // namespace Zel::Hero::View
