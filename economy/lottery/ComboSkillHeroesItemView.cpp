/*
 * Fills a row of numbered slots with hero icons and opens the page of sources for the hero that is
 * tapped. SetData stores the ids in slot order, and ClickHeroAvatar later finds the tapped slot's
 * index and reads the id at the same index, so slots and ids must stay parallel. The slots are
 * collected once, by Awake or by SetData, whichever runs first.
 */
#include "economy/lottery/ComboSkillHeroesItemView.h"

#include <string>

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameResData.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Lottery::View {

void ComboSkillHeroesItemView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    // Names are probed from 0 until one is missing, so a gap ends the list: with heroAvatar0,
    // heroAvatar1 and heroAvatar3 only two slots are found.
    for (int i = 0;; ++i) {
        Engine::SceneObject* slot = gameObject()->Find("heroAvatar" + std::to_string(i));
        if (!slot)
            break;
        heroAvatarList.emplace_back(slot);
    }
    for (int i = 0;; ++i) {
        Engine::SceneObject* sign = gameObject()->Find("combinationSign" + std::to_string(i));
        if (!sign)
            break;
        combinationSignList.emplace_back(sign);
    }
}

bool ComboSkillHeroesItemView::SetData(const std::vector<uint32_t>& ids) {
    Bind();
    // This check comes before anything is changed, so a row that was already filled keeps its ids
    // and icons.
    if (ids.size() > heroAvatarList.size()) {
        GameBase::MDebug::LogError("incorrect hero data");
        return false;
    }
    _heroIDList = ids;
    for (size_t i = 0; i < heroAvatarList.size(); ++i) {
        Engine::SceneObject* slot = heroAvatarList[i].get();
        if (!slot)
            continue;
        if (i >= ids.size()) {
            slot->SetActive(false);
            continue;
        }
        UI::TransformUtil::ClearChildren(slot, true);
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(slot)) {
            icon->isShowCount = true;
            icon->isShowResDrop = true;
            icon->isEnabledCollider = true;
            icon->Scale(IconSize);
            // The tap on a hero goes to where it is got.
            Engine::Ref<Engine::SceneObject> at(slot);
            Engine::Ref<ComboSkillHeroesItemView> self(this);
            // The callback runs at some later tap, so it tests both references before it uses
            // them.
            icon->onClickAction1 = [at, self](UI::GameResBigView*) {
                if (self && at)
                    self->ClickHeroAvatar(at.get());
            };
            icon->GameResData({Game::EGameResType::HERO, ids[i], 1});
        }
        slot->SetActive(true);
    }
    // Sign i stands between heroes i and i + 1 and needs both: three ids show signs 0 and 1.
    // Adding to i, not subtracting from the size, keeps an empty list from wrapping round.
    for (size_t i = 0; i < combinationSignList.size(); ++i)
        if (Engine::SceneObject* sign = combinationSignList[i].get())
            sign->SetActive(i + 1 < ids.size());
    return true;
}

void ComboSkillHeroesItemView::ClickHeroAvatar(Engine::SceneObject* slot) {
    // Slots beyond the last id hold no hero, so the search stops at the shorter list, and an
    // unknown slot does nothing.
    for (size_t i = 0; i < heroAvatarList.size() && i < _heroIDList.size(); ++i) {
        if (heroAvatarList[i].get() != slot)
            continue;
        const Game::GameResData res(Game::EGameResType::HERO, _heroIDList[i], 0);
        UI::UIMgr* ui = UI::UIMgr::Instance();
        using AccessWay::View::AccessWayView;
        if (auto* view = ui ? ui->Open<AccessWayView>(AccessWayView::PrefabPath) : nullptr) {
            view->SetData(res,
                          AccessWay::Model::AccessWayData::GetAccessWayData(res.subId, res.eGameResType));
            view->title(GameBase::Language::Language::GetLanguageById(WordAccessTitle));
        }
        return;
    }
}

}  // namespace Zel::Lottery::View
