/*
 * Keeps a sorted hero list and a list of avatar views side by side, and reports toggle changes to
 * listeners through one event. InitHeroes fills both lists, making the first avatars at once and
 * leaving the rest to a delayed call; Refresh later sorts again and rebinds avatars to heroes by
 * position. Between those calls the two lists may differ in length and order, so code that needs a
 * particular hero's avatar must search by guid and not by index. Start subscribes to heroes gained
 * and lost, and both handlers ignore events until InitHeroes has run.
 */
#include "heroscreens/view/HeroBarView.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroAvatarView.h"
#include "ui/UIMgr.h"

namespace Zel::Hero::View {

namespace {
// Gives null both for a missing avatar and for one without a toggle, so callers need a single
// check.
Engine::UIToggle* ToggleOf(const HeroAvatarView* avatar) {
    return avatar ? avatar->gameObject()->GetComponent<Engine::UIToggle>() : nullptr;
}
}  // namespace

// Both layout failures are logged with the prefab path. The component lookup at the end logs
// nothing, so callers still have to check the result.
HeroBarView* HeroBarView::Create(Engine::SceneObject* parent) {
    auto asset = GameBase::Language::Language::Load(PrefabPath);
    if (!asset || asset->extension != ".xml") {
        GameBase::MDebug::LogError(std::string(PrefabPath) + ": no layout");
        return nullptr;
    }
    std::string error;
    Engine::SceneObject* object = Engine::UILayout::Build(asset->bytes, parent, PrefabPath, &error);
    if (!object) {
        GameBase::MDebug::LogError(std::string(PrefabPath) + ": " + error);
        return nullptr;
    }
    return object->GetComponent<HeroBarView>();
}

void HeroBarView::Awake() {
    Bind();
    RegisterMessage("SetResize", [this](const Engine::MessageArg&) { SetResize(); });
}

// Called from Awake and from InitHeroes, so the bar can be filled before its Awake has run.
// References that are already set are kept, and only empty ones are looked up.
void HeroBarView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder b(o);
    if (!scrollView)
        scrollView = b.TryGet<Engine::UIScrollView>("scrollView");
    if (!avatarParent)
        avatarParent = o->Find("scrollView/grid");
    if (!grid)
        grid = b.TryGet<Engine::UIGrid>("scrollView/grid");
    if (!avatarModel)
        avatarModel = o->Find("avatarModel");
    // The template is hidden so that it does not appear as an extra avatar; MakeAvatar switches
    // each copy on.
    if (avatarModel)
        avatarModel->SetActive(false);
}

void HeroBarView::Start() {
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->addHeroHandler.Add(this, &HeroBarView::AddHeroHandler);
        heroes->removeHeroHandler.Add(this, &HeroBarView::RemoveHeroHandler);
        // Set only when the subscriptions were really made, so OnDestroy does not try to remove
        // handlers that were not added.
        m_hooked = true;
    }
}

void HeroBarView::OnDestroy() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->addHeroHandler.Remove(this, &HeroBarView::AddHeroHandler);
        heroes->removeHeroHandler.Remove(this, &HeroBarView::RemoveHeroHandler);
    }
}

void HeroBarView::Sort() {
    std::sort(_heroInfoList.begin(), _heroInfoList.end(), [](const Hero& a, const Hero& b) {
        // Puts null entries last and treats two nulls as equal, which keeps the strict ordering
        // std::sort requires.
        if (!a || !b)
            return b == nullptr && a != nullptr;
        return Model::HeroUtil::CompareHeroInfo(*a, *b) < 0;
    });
}

// Appends to the avatar list as a side effect, so the order of calls is the order of indices. The
// toggle group is set while the copy is still inactive, before SetActive can start it.
HeroAvatarView* HeroBarView::MakeAvatar(const Hero& hero) {
    if (!avatarModel || !avatarParent)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(avatarModel.get());
    copy->SetParent(avatarParent.get(), false);
    if (Engine::UIToggle* toggle = copy->GetComponent<Engine::UIToggle>())
        toggle->group = _toggleGroupIndex;
    copy->SetActive(true);
    HeroAvatarView* avatar = copy->GetComponent<HeroAvatarView>();
    if (!avatar)
        avatar = copy->AddComponent<HeroAvatarView>();
    avatar->HeroInfo(hero);
    _heroAvatarViewList.emplace_back(avatar);
    return avatar;
}

void HeroBarView::InitHeroes(std::vector<Hero> heroInfoList, bool isMultiSelect, Hero selectHero) {
    Bind();
    m_initialised = true;
    _heroInfoList = std::move(heroInfoList);
    // Nulls are dropped here and refused in AddHeroHandler, which is why later loops use list
    // entries without a check.
    std::erase(_heroInfoList, nullptr);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Group 0 stands for no group: in multi-select mode the toggles stay independent.
    // RemoveHeroHandler also reads it to tell the modes apart.
    _toggleGroupIndex = isMultiSelect || !ui ? 0 : ui->ToggleGroupIndex();
    Sort();
    _heroAvatarViewList.clear();
    size_t selected = 0;
    // With 14 heroes, 10 avatars are made now and 4 in the delayed call; with 6, all are made now
    // and no call is scheduled. The wanted hero is matched by TemplateId within this batch, and
    // index 0 stands when there is no match.
    const size_t first = std::min(_heroInfoList.size(), FirstBatch);
    for (size_t i = 0; i < first; ++i) {
        MakeAvatar(_heroInfoList[i]);
        if (selectHero && _heroInfoList[i]->TemplateId() == selectHero->TemplateId())
            selected = i;
    }
    if (_heroInfoList.size() > FirstBatch)
        Invoke("InitOtherHerosModels", LaterBatchDelay, [this] { InitOtherHerosModels(); });
    SelectIndex(selected);
}

// Carries on from the number of avatars already made. Each is placed by hand at its index times
// the cell width: with cells 100 wide, index 10 goes to x = 1000. The start index is read once, so
// the list growing inside the loop does no harm.
void HeroBarView::InitOtherHerosModels() {
    const float cell = grid ? grid->cellWidth : 0.0f;
    for (size_t i = _heroAvatarViewList.size(); i < _heroInfoList.size(); ++i)
        if (HeroAvatarView* avatar = MakeAvatar(_heroInfoList[i]))
            avatar->gameObject()->localPosition({static_cast<float>(i) * cell, 0, 0});
}

void HeroBarView::SelectIndex(size_t index) {
    if (index >= _heroAvatarViewList.size())
        return;
    if (Engine::UIToggle* toggle = ToggleOf(_heroAvatarViewList[index].get()))
        toggle->startsActive = true;
}

// Reports switching off as well as on, but remembers the guid only when switched on. In a group,
// the avatar being switched off therefore cannot overwrite the selection.
void HeroBarView::ClickHeroAvatarHandler(HeroAvatarView* avatar) {
    if (!avatar || !avatar->HeroInfo())
        return;
    Engine::UIToggle* toggle = ToggleOf(avatar);
    const bool selected = toggle && toggle->value();
    Hero hero = avatar->HeroInfo();
    if (selected)
        _selectedGuid = hero->guid;
    selectedHeroAvatarHandler.Invoke(hero, selected);
}

void HeroBarView::SetResize() {
    if (grid)
        grid->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

// Rebinds the existing avatars to the sorted list by position and makes no new ones; the shorter
// list sets the limit. For the wanted hero it reports the toggle's present state without changing
// it.
void HeroBarView::Refresh(Hero selectHero) {
    Sort();
    for (size_t i = 0; i < _heroAvatarViewList.size() && i < _heroInfoList.size(); ++i) {
        HeroAvatarView* avatar = _heroAvatarViewList[i].get();
        if (!avatar)
            continue;
        avatar->HeroInfo(_heroInfoList[i]);
        if (selectHero && _heroInfoList[i]->TemplateId() == selectHero->TemplateId())
            ClickHeroAvatarHandler(avatar);
    }
    SetResize();
}

void HeroBarView::AddHeroHandler(Hero hero) {
    // A hero gained gets no avatar of its own; the next Refresh binds the avatars to the longer list.
    if (!m_initialised || !hero)
        return;
    _heroInfoList.push_back(std::move(hero));
    Sort();
}

void HeroBarView::RemoveHeroHandler(uint64_t guid) {
    if (!m_initialised)
        return;
    auto entry = std::find_if(_heroInfoList.begin(), _heroInfoList.end(),
                              [guid](const Hero& h) { return h && h->guid == guid; });
    if (entry == _heroInfoList.end())
        return;
    _heroInfoList.erase(entry);
    // The avatars stop lining up with the list once a hero was gained, so the avatar goes by its own hero.
    auto avatar = std::find_if(_heroAvatarViewList.begin(), _heroAvatarViewList.end(), [guid](const auto& a) {
        return a && a->HeroInfo() && a->HeroInfo()->guid == guid;
    });
    if (avatar != _heroAvatarViewList.end()) {
        // The object is fetched before the erase, which invalidates the iterator, and destroyed
        // after it, so the list does not hold a destroyed avatar.
        Engine::SceneObject* object = (*avatar)->gameObject();
        _heroAvatarViewList.erase(avatar);
        Engine::SceneObject::DestroyImmediate(object);
    }
    SetResize();
    // Only single-select mode needs a replacement, and only when the lost hero was the selected
    // one. SelectIndex covers a first avatar that has not started yet, Set one that has; the
    // handler then reports the new choice and updates _selectedGuid.
    if (_toggleGroupIndex != 0 && guid == _selectedGuid && !_heroAvatarViewList.empty()) {
        SelectIndex(0);
        HeroAvatarView* first = _heroAvatarViewList.front().get();
        if (Engine::UIToggle* toggle = ToggleOf(first))
            toggle->Set(true);
        ClickHeroAvatarHandler(first);
    }
}

}  // namespace Zel::Hero::View
