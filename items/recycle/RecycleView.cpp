/*
 * Runs the recycle screen with its four tabs, each paired by index with one part. Awake binds the
 * widgets, hooks the item and toggle events and calls Init, which hides the parts. Open prepares
 * the part of the wanted kind, places any given records and selects its tab; from there
 * ClickToggleHandler does the switch for both players and openers. It clears and hides the
 * previous part, shows the new one, tells RecycleProxy the active kind and notifies the observers.
 */
#include "items/recycle/RecycleView.h"

#include <string>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "items/recycle/RecycleResBase.h"
#include "items/recycle/RecycleUtil.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Recycle::View {

using Game::ERecycleType;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
using UI::ViewParts::Show;
}  // namespace

void RecycleView::Bind() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    core = self->Find("core");
    contentsList.clear();
    toggleList.clear();
    for (int i = 0; i < 4; ++i) {
        // part0 belongs to tab0 and so on up to 3; Open and SetBGTexture rely on these positions,
        // so a tab cannot be moved in the scene alone.
        Engine::SceneObject* part = self->Find("core/contents/part" + std::to_string(i));
        RecycleResBase* base = nullptr;
        if (part)
            for (auto& c : part->components())
                if ((base = dynamic_cast<RecycleResBase*>(c.get())))
                    break;
        contentsList.emplace_back(base);
        toggleList.emplace_back(parts.TryGet<Engine::UIToggle>("core/tabs/tab" + std::to_string(i)));
    }
    bgTexture1 = parts.TryGet<Engine::UITexture>("core/bgTexture1");
    bgTexture2 = parts.TryGet<Engine::UITexture>("core/bgTexture2");
    dingTexture = parts.TryGet<Engine::UITexture>("core/dingTexture");
    dingBottm = parts.TryGet<Engine::UITexture>("core/dingBottm");
    fireEffect = self->Find("core/fireEffect");
    effect2 = self->Find("core/effect2");
    effect3 = self->Find("core/effect3");
    effect4 = self->Find("core/effect4");
    effectList.clear();
    // The effects must be numbered from 0 without a gap, since the first missing number ends the
    // search.
    for (int i = 0;; ++i) {
        Engine::SceneObject* e = self->Find("core/effectList/effect" + std::to_string(i));
        if (!e)
            break;
        effectList.emplace_back(e);
    }
    heroCardReminder = self->Find("core/tabs/tab0/tip");
    tutorialChooseItemBtn = self->Find("core/contents/part0/slots/slot0/plus");
    tutorialOperBtn = self->Find("core/contents/part0/btnResolve");
    tutorialCloseBtn = self->Find("core/tutorialCloseBtn");
}

void RecycleView::Awake() {
    Bind();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    // CloseHandler passes this name to the closing animation, so the two must match.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        ui->AddEffect(fireEffect.get(), "ui_fenjie01", gameObject(), false);
        for (auto [holder, name] :
             {std::pair{effect2.get(), "ui_fenjie02"}, std::pair{effect3.get(), "ui_fenjie03"},
              std::pair{effect4.get(), "ui_fenjie04"}}) {
            if (!holder)
                continue;
            ui->AddEffect(holder, name, gameObject(), false);
            // Attached now but kept off until something shows the holder.
            holder->SetActive(false);
        }
        for (auto& e : effectList)
            if (e) {
                ui->AddEffect(e.get(), "ui_tianfuqianghua", gameObject(), false);
                e->SetActive(false);
            }
    }
    if (auto* items = Item::Model::ItemProxy::Instance()) {
        items->Event_AddItemHandler.Add(this, &RecycleView::Proc_AddItem);
        items->Event_RemoveItemHandler.Add(this, &RecycleView::Proc_RemoveItem);
        // Remembers that the handlers were added, so OnDestroy removes them only in that case.
        m_hooked = true;
    }
    for (auto& toggle : toggleList)
        if (toggle)
            toggle->onChange.Add(this, &RecycleView::ClickToggleHandler);
    // Comes after Bind, because Init works on the lists that Bind fills.
    Init();
}

void RecycleView::Start() {
    if (core)
        UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
}

void RecycleView::OnDisable() {
    Show(fireEffect, false);
    Show(effect2, false);
}

void RecycleView::OnDestroy() {
    // The selected records live in the shared proxy, so they are cleared here and do not carry
    // over to the next time the screen is opened.
    if (auto* proxy = Model::RecycleProxy::Instance())
        proxy->Clear();
    t1.clear();
    t2.clear();
    t3.clear();
    if (m_hooked)
        if (auto* items = Item::Model::ItemProxy::Instance()) {
            items->Event_AddItemHandler.Remove(this, &RecycleView::Proc_AddItem);
            items->Event_RemoveItemHandler.Remove(this, &RecycleView::Proc_RemoveItem);
        }
}

// Can be run repeatedly: Awake calls it and so does each Open. It leaves every part hidden, so a
// tab has to be chosen afterwards for one to appear.
void RecycleView::Init() {
    for (auto& part : contentsList)
        if (part)
            part->gameObject()->SetActive(false);
    // Wording is matched to tabs by position, so this is done only when Bind has filled in all
    // four entries; a null entry is skipped.
    if (toggleList.size() == 4) {
        const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
        for (size_t i = 0; i < 4; ++i) {
            Engine::UIToggle* toggle = toggleList[i].get();
            if (!toggle)
                continue;
            if (auto* label = toggle->gameObject()->GetComponentInChildren<Engine::UILabel>())
                label->text(Language::GetLanguageById(WordTabs[i]));
            // One shared group number ties the tabs together as alternatives.
            toggle->group = group;
        }
    }
    // Checked while compiling: each full path must end with its short name, so changing one
    // constant without the other stops the build.
    static_assert(std::string_view(EQUIP_SOUL_BG_PATH).ends_with(EQUIP_SOUL_BG) &&
                  std::string_view(DING_BG_PATH).ends_with(DING_BG));
    t1 = EQUIP_SOUL_BG_PATH;
    t2 = "texture/wujiang_light";
    t3 = DING_BG_PATH;
    UI::UIUtil::SetLanguageTexture(bgTexture1.get(), t1);
    // Both backgrounds get the same picture; SetBGTexture shows one of them at a time.
    UI::UIUtil::SetLanguageTexture(bgTexture2.get(), t1);
    UI::UIUtil::SetLanguageTexture(dingTexture.get(), t3);
    UI::UIUtil::SetLanguageTexture(dingBottm.get(), t2);
    ShowReminder();
}

void RecycleView::ShowReminder() {
    // The same rule feeds the red point of the main screen, so the tip on the first tab follows
    // it.
    Show(heroCardReminder, RecycleUtil::CheckRecycleReminder());
}

// Opens the screen on the part of the given kind. If no part has that kind, as with Null,
// _defaultSelectedIndex keeps its value and any given list is not used.
void RecycleView::Open(ERecycleType type,
                       const std::optional<std::vector<Model::RecycleProxy::Record>>& list) {
    Init();
    for (auto& ref : contentsList) {
        RecycleResBase* part = ref.get();
        if (!part || part->recycleType != type)
            continue;
        // The part is still hidden here and may not have woken yet, which is why it calls Init
        // again in its own Awake. Init also comes before SelectRes so that it does not wipe the
        // new selection.
        part->Init();
        if (list)
            part->SelectRes(list);
        switch (type) {
            case ERecycleType::EquipNew:
                // The numbers are the positions from Bind: a HeroRebirth opener gets 2, so tab2
                // and part2 are used.
                _defaultSelectedIndex = 1;
                break;
            case ERecycleType::HeroRebirth:
                _defaultSelectedIndex = 2;
                break;
            case ERecycleType::EquipNewRebirth:
                _defaultSelectedIndex = 3;
                break;
            case ERecycleType::HeroAndRecruitToken:
            case ERecycleType::Null:
                _defaultSelectedIndex = 0;
                break;
        }
        break;
    }
    // A negative index, meaning no choice yet, falls back to the first tab.
    const auto index = static_cast<size_t>(std::max(_defaultSelectedIndex, 0));
    if (index >= toggleList.size() || !toggleList[index])
        return;
    Engine::UIToggle* toggle = toggleList[index].get();
    // Init has just hidden the parts, so the switch must run even if the tab is already on. It is
    // then called directly; otherwise turning the toggle on is left to raise the change event.
    if (toggle->value())
        ClickToggleHandler(toggle);
    else
        toggle->value(true);
}

void RecycleView::ClickToggleHandler(Engine::UIToggle* toggle) {
    // A tab that is being turned off reports here as well; only the one that is on goes further.
    if (!toggle || !toggle->value())
        return;
    int32_t index = -1;
    for (size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i].get() == toggle)
            index = static_cast<int32_t>(i);
    if (index < 0)
        return;
    const bool first = !_hasChosenDefaultTab;
    // The first tab is chosen by opening the screen, so it makes no sound; later changes do.
    if (first)
        _hasChosenDefaultTab = true;
    else
        UI::SoundMgr::PlayUI(gameObject(), UI::EUISoundType::On);
    SetBGTexture(index);
    auto* proxy = Model::RecycleProxy::Instance();
    // A new screen has nothing on screen yet: the records an opener placed survive the first switch.
    if (!first && static_cast<size_t>(_currentSelectedIndex) < contentsList.size())
        if (RecycleResBase* previous = contentsList[static_cast<size_t>(_currentSelectedIndex)].get()) {
            // Records left in the old tab are dropped, for as many slots as that part has.
            if (proxy)
                proxy->ResetRecycleResByType(previous->recycleType, previous->SlotCount());
            previous->gameObject()->SetActive(false);
        }
    // Changed only now, because the lookup above still needs the old index.
    _currentSelectedIndex = index;
    if (RecycleResBase* part = contentsList[static_cast<size_t>(index)].get()) {
        part->gameObject()->SetActive(true);
        if (proxy)
            proxy->RecycleType(part->recycleType);
    }
    // Sent last, so observers find the new part already active and the proxy already set to its
    // kind.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NEW_HAND_RECYCLE_VIEW_CHANGE_TOGGLE, std::make_shared<int32_t>(index));
}

void RecycleView::SetBGTexture(int32_t index) {
    // Tabs 0 and 1 decompose and share the fire and cauldron look; tabs 2 and 3 are rebirth and
    // use the plain background. Index 2, for example, turns fireEffect off and bgTexture2 on.
    const bool decompose = index == 0 || index == 1;
    if (decompose) {
        Show(fireEffect, true);
        Show(bgTexture1, true);
        Show(dingTexture, true);
        Show(bgTexture2, false);
    } else {
        Show(dingTexture, false);
        Show(bgTexture1, false);
        Show(fireEffect, false);
        Show(effect2, false);
        Show(bgTexture2, true);
    }
}

void RecycleView::CloseHandler() {
    // Without core there is nothing to animate, so the screen closes at once.
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void RecycleView::RealClose() {
    // Closes only if the manager's window under this path is this very object, so a late message
    // from an old screen cannot close a newer one.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Recycle::View
