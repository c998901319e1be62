#include "guide/title/PlayerTitleView.h"

#include "engine/SceneObject.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "guide/title/PlayerTitleController.h"
#include "guide/title/PlayerTitleData.h"
#include "guide/title/PlayerTitleProxy.h"
#include "guide/title/PlayerTitleTemplate.h"
#include "ui/util/TransformUtil.h"

namespace Zel::PlayerTitle::View {

using Controller::PlayerTitleController;
using GameBase::Language::Language;
using Model::PlayerTitleData;
using Model::PlayerTitleProxy;

void PlayerTitleView::RegisterDelegates() {
    if (PlayerTitleController* c = PlayerTitleController::Instance()) {
        c->refreshNewObtainedTitleDelegate.Add(this, &PlayerTitleView::RefreshNewObtainedTitle);
        c->refreshWearingTitleDelegate.Add(this, &PlayerTitleView::RefreshWearingTitle);
        c->refreshAllTabReminderDelegate.Add(this, &PlayerTitleView::RefreshAllTabReminder);
    }
}

void PlayerTitleView::UnregisterDelegates() {
    if (PlayerTitleController* c = PlayerTitleController::Instance()) {
        c->refreshNewObtainedTitleDelegate.RemoveAll(this);
        c->refreshWearingTitleDelegate.RemoveAll(this);
        c->refreshAllTabReminderDelegate.RemoveAll(this);
    }
}

void PlayerTitleView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbWearingTitleWord = parts.TryGet<Engine::UILabel>("core/lbWearingTitleWord");
    lbPropWord = parts.TryGet<Engine::UILabel>("core/lbPropWord");
    sprWearingTitle = parts.TryGet<Engine::UISprite>("core/sprWearingTitle");
    lbWearingTitle = parts.TryGet<Engine::UILabel>("core/sprWearingTitle/lbWearingTitle");
    lbProps = parts.TryGet<Engine::UILabel>("core/lbProps");
    lbObtainedCount = parts.TryGet<Engine::UILabel>("core/lbObtainedCount");
    svItems = parts.TryGet<Engine::UIScrollView>("core/svItems");
    gdItems = parts.TryGet<Engine::UIGrid>("core/svItems/gdItems");
    goTemplate = self->Find("core/goTemplate");
    for (int i = 0; i < 2; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        toggleTabs.emplace_back(parts.TryGet<Engine::UIToggle>(tab));
        lbTabs.emplace_back(parts.TryGet<Engine::UILabel>(tab + "/Label"));
        tabReminders.emplace_back(self->Find(tab + "/reminder"));
    }
    RegisterMessage("ClickToggle",
                    [this](const Engine::MessageArg&) { ClickToggle(Engine::UIToggle::current()); });
    RefreshCount();
    RefreshWearing();
    RefreshProps();
    RefreshAllTabReminder();
    if (!toggleTabs.empty() && toggleTabs[0])
        toggleTabs[0]->value(true);
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(WordTitle));
    if (lbWearingTitleWord)
        lbWearingTitleWord->text(Language::GetLanguageById(WordWearing));
    if (lbPropWord)
        lbPropWord->text(Language::GetLanguageById(WordProp));
    for (size_t i = 0; i < lbTabs.size(); ++i)
        if (lbTabs[i])
            lbTabs[i]->text(Language::GetLanguageById(WordTabBase + static_cast<uint32_t>(i)));
    if (goTemplate)
        goTemplate->SetActive(false);
    if (gdItems) {
        gdItems->sorting = Engine::UIGrid::Sorting::Custom;
        gdItems->onCustomSort = &PlayerTitleView::CustomSort;
    }
}

void PlayerTitleView::RefreshCount() {
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    if (lbObtainedCount)
        lbObtainedCount->text(Language::GetLanguageById(WordCount, proxy ? proxy->ObtainedCount() : 0,
                                                        PlayerTitleData::GetTotalCount()));
}

void PlayerTitleView::RefreshWearing() {
    if (!sprWearingTitle)
        return;
    sprWearingTitle->gameObject()->SetActive(false);
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    const uint32_t worn = proxy ? proxy->WearingTitleId() : 0;
    if (worn != 0 && PlayerTitleData::GetTitleData(worn)) {
        PlayerTitleProxy::DrawPlayerTitleUI(sprWearingTitle.get(), lbWearingTitle.get(), worn);
        sprWearingTitle->gameObject()->SetActive(true);
    }
}

void PlayerTitleView::RefreshProps() {
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    if (!lbProps || !proxy)
        return;
    lbProps->text(proxy->PropEffectsDesc());
    const float width = lbProps->printedSize().x;
    if (width > labelMaxWidth) {
        const Engine::Vector3 from = lbProps->gameObject()->localPosition();
        Engine::TweenPosition* tween = Engine::TweenPosition::Begin(
            lbProps->gameObject(), 5.0f, {from.x - (width - labelMaxWidth), from.y, from.z});
        tween->from = from;
        tween->style = Engine::UITweener::Style::PingPong;
        tp = tween;
    }
}

void PlayerTitleView::RefreshAllTabReminder() {
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    for (size_t i = 0; i < tabReminders.size(); ++i)
        if (tabReminders[i])
            tabReminders[i]->SetActive(proxy && proxy->ShowReminder(static_cast<int32_t>(i) + 2));
}

void PlayerTitleView::ClickToggle(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < toggleTabs.size(); ++i)
        if (toggleTabs[i].get() == toggle)
            mCurrentTabIndex = static_cast<int32_t>(i);
    BuildList();
}

void PlayerTitleView::BuildList() {
    PlayerTitleProxy* proxy = PlayerTitleProxy::Instance();
    if (!gdItems || !goTemplate || !proxy)
        return;
    const auto& list = mCurrentTabIndex == 0 ? proxy->NotObtainedIds() : proxy->ObtainedIds();
    UI::TransformUtil::ClearChildren(gdItems->gameObject(), true);
    gdItems->Reposition();
    if (svItems)
        svItems->ResetPosition();
    if (!list)
        return;
    mWearingTemplate = nullptr;
    const std::vector<uint32_t> ids = *list;
    for (uint32_t id : ids) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(goTemplate.get(), goTemplate->parent());
        copy->name("title" + std::to_string(id));
        auto* row = copy->GetComponent<PlayerTitleTemplate>();
        if (row) {
            row->SetData(id);
            if (id == proxy->WearingTitleId())
                mWearingTemplate = row;
        }
        copy->SetParent(gdItems->gameObject(), false);
        copy->SetActive(true);
    }
    gdItems->Reposition();
    if (svItems)
        svItems->ResetPosition();
}

int PlayerTitleView::CustomSort(Engine::SceneObject* x, Engine::SceneObject* y) {
    auto* a = x ? x->GetComponent<PlayerTitleTemplate>() : nullptr;
    auto* b = y ? y->GetComponent<PlayerTitleTemplate>() : nullptr;
    if (!a)
        return -1;
    if (!b)
        return 1;
    return b->Order() - a->Order();
}

PlayerTitleTemplate* PlayerTitleView::GetSpecifiedItem(uint32_t titleId) const {
    if (!gdItems)
        return nullptr;
    for (const auto& child : gdItems->gameObject()->children())
        if (auto* row = child->GetComponent<PlayerTitleTemplate>(); row && row->TitleId() == titleId)
            return row;
    return nullptr;
}

std::vector<PlayerTitleTemplate*> PlayerTitleView::Rows() const {
    std::vector<PlayerTitleTemplate*> rows;
    if (gdItems)
        for (const auto& child : gdItems->gameObject()->children())
            if (auto* row = child->GetComponent<PlayerTitleTemplate>(); row && !child->destroying())
                rows.push_back(row);
    return rows;
}

void PlayerTitleView::RefreshWearingTitle(uint32_t titleId) {
    if (PlayerTitleTemplate* old = mWearingTemplate.get())
        old->RefreshData();
    mWearingTemplate = nullptr;
    if (PlayerTitleTemplate* row = GetSpecifiedItem(titleId)) {
        row->RefreshData();
        mWearingTemplate = row;
    }
    RefreshWearing();
}

void PlayerTitleView::RefreshNewObtainedTitle(uint32_t titleId) {
    if (mCurrentTabIndex == 0) {
        if (PlayerTitleTemplate* row = GetSpecifiedItem(titleId))
            Engine::SceneObject::DestroyImmediate(row->gameObject());
        if (gdItems)
            gdItems->Reposition();
        if (svItems)
            svItems->ResetPosition();
    }
    RefreshProps();
    RefreshCount();
}

void PlayerTitleView::ClickWearTitle(uint32_t titleId) {
    if (auto* controller = Controller::PlayerTitleController::Instance())
        controller->SendWearTitleRequest(titleId);
}

void PlayerTitleView::ClickTakeOffTitle(uint32_t titleId) {
    if (auto* controller = Controller::PlayerTitleController::Instance())
        controller->SendTakeOffRequest(titleId);
}

void PlayerTitleView::ClickActive(uint32_t titleId) {
    if (auto* controller = Controller::PlayerTitleController::Instance())
        controller->SendActiveRequest(titleId);
}

void PlayerTitleView::ClickGoGet(uint32_t titleId) {
    if (auto* controller = Controller::PlayerTitleController::Instance())
        controller->TryOpenRelatedFunction(titleId);
}

}  // namespace Zel::PlayerTitle::View
