/*
 * Shows the chests of one chapter by stage and sends the request to open one. SetRaidId stores the
 * chapter and asks for its chest list; the answer comes back through a controller handler to
 * OnRewards, which calls Redraw. Redraw fills the tabs and rebuilds the chest copies of the
 * selected stage, and a click on a copy returns as a message with the index given to it there.
 * Leaving the guild or the daily refresh closes the view.
 */
#include "social/guild/GuildRaidClearRewardView.h"

#include "battle/MapData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidClearRewardStageTemplate.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidStageClearRewardTemplate.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/Alert.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Controller::GuildController;
using Controller::GuildCopy;
}  // namespace

void GuildRaidClearRewardView::Awake() {
    RegisterMessage("ClickTab1", [this](const Engine::MessageArg&) { ClickTab1(); });
    RegisterMessage("ClickTab2", [this](const Engine::MessageArg&) { ClickTab2(); });
    RegisterMessage("ClickTab3", [this](const Engine::MessageArg&) { ClickTab3(); });
    RegisterMessage("ClickTab4", [this](const Engine::MessageArg&) { ClickTab4(); });
    RegisterMessage("ClickChest", [this](const Engine::MessageArg& arg) {
        // Redraw attaches the index as an int; a message that carries another type gives null here
        // and is ignored.
        if (const int* index = std::get_if<int>(&arg))
            ClickChest(*index);
    });
    RegisterMessage("ClickPreview", [this](const Engine::MessageArg&) { ClickPreview(); });
    BaseView::Awake();
}

void GuildRaidClearRewardView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildRaidClearRewardView::OnLeave);
        c->dailyRefreshHandler.Add(this, &GuildRaidClearRewardView::OnLeave);
        c->receivedClearRewardHandler.Add(this, &GuildRaidClearRewardView::OnReceived);
    }
}

void GuildRaidClearRewardView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->dailyRefreshHandler.RemoveAll(this);
        c->receivedClearRewardHandler.RemoveAll(this);
        // SetRaidId adds this handler, not RegisterDelegates, but it has to be removed here with
        // the others so that the controller does not call a view that has stopped listening.
        c->refreshGuildMapRewardsHandler.RemoveAll(this);
    }
}

void GuildRaidClearRewardView::InitFixedObjects() {
    // The template is just a pattern: Redraw copies it and switches the copies on.
    U::Show(gameObject()->Find("core/chestTemplate"), false);
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/btnPreview/lbPreview"), 14410044);
}

void GuildRaidClearRewardView::OnLeave() {
    ClickClose();
}

void GuildRaidClearRewardView::SetRaidId(int32_t chapterId) {
    if (GuildController* c = GuildController::Instance()) {
        // Removing before adding keeps a single registration when SetRaidId is called more than
        // once; otherwise one reply would redraw the view several times. It is also done before
        // the request below, so the reply finds a listener.
        c->refreshGuildMapRewardsHandler.RemoveAll(this);
        c->refreshGuildMapRewardsHandler.Add(this, &GuildRaidClearRewardView::OnRewards);
    }
    Model::GuildRaidProxy* raid = Model::GuildRaidProxy::Instance();
    mInfo = raid ? raid->TryGetRaidInfo(static_cast<uint32_t>(chapterId)) : nullptr;
    // OnRewards compares replies with this id, so it must be set before the request goes out.
    mRaidId = chapterId;
    Engine::SceneObject* self = gameObject();
    if (mInfo && mInfo->Data()) {
        UI::UIUtil::SetLanguageTexture(U::Get<Engine::UITexture>(self, "core/texBgUp"),
                                       "texture/" + mInfo->Data()->chapterBgBigLittle);
        U::Text(U::Get<Engine::UILabel>(self, "core/lbTitle"), mInfo->ChapterName());
    }
    UI::UIUtil::SetLanguageTexture(U::Get<Engine::UITexture>(self, "core/texBgDown"), "texture/shengxing_bg");
    // Drawn when the chapter's chest list arrives.
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveRewardListRequest(static_cast<uint32_t>(chapterId));
}

void GuildRaidClearRewardView::OnRewards(int32_t chapterId) {
    // Drops a reply for another chapter, such as one requested before the view changed: with
    // mRaidId 3, a reply for chapter 2 draws nothing.
    if (chapterId == mRaidId)
        Redraw();
}

void GuildRaidClearRewardView::ClickTab(int32_t stageIndex) {
    // A click on the selected tab does nothing, which also keeps the scroll position, because
    // Redraw would reset it. Valid indexes are 0 to 3.
    if (stageIndex == mStageIndex || stageIndex < 0 || stageIndex >= STAGE_TABS)
        return;
    mStageIndex = stageIndex;
    Redraw();
}

void GuildRaidClearRewardView::Redraw() {
    if (!mInfo)
        return;
    Engine::SceneObject* self = gameObject();
    // The tabs are all refreshed, not just the selected one, since their hit points and reward
    // texts come from the same record. Stage indexes start at 0 and object names at 1, so stage 0
    // is "tab1".
    for (int32_t i = 0; i < STAGE_TABS; ++i)
        if (auto* tab =
                U::Get<GuildRaidClearRewardStageTemplate>(self, "core/tabs/tab" + std::to_string(i + 1)))
            tab->SetInfo(i, mInfo);
    Engine::SceneObject* marker = self->Find("core/tabs/marker");
    Engine::SceneObject* selected = self->Find("core/tabs/tab" + std::to_string(mStageIndex + 1));
    if (marker && selected) {
        // Making the marker a child of the selected tab and zeroing its local position places it
        // there without any stored coordinates.
        marker->SetParent(selected);
        marker->localPosition({0, 0, 0});
    }
    auto* grid = U::Get<Engine::UIGrid>(self, "core/sv/gdChests");
    Engine::SceneObject* chestTemplate = self->Find("core/chestTemplate");
    const Model::GuildRaidStageInfo* stage = mInfo->GetStageInfoAtIndex(static_cast<size_t>(mStageIndex));
    if (!grid || !chestTemplate || !stage)
        return;
    // The copies are rebuilt from nothing. ClickChest finds them by name, so old ones left in the
    // grid would share names with the new ones.
    U::ClearChildren(grid->gameObject());
    for (size_t i = 0; i < stage->mRewards.size(); ++i) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(chestTemplate, grid->gameObject());
        copy->name("chest_" + std::to_string(i));
        if (auto* chest = copy->GetComponent<GuildRaidStageClearRewardTemplate>())
            chest->SetInfo(static_cast<int32_t>(i), stage->mRewards[i]);
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            // The copy may bring click entries over from the template; clearing them first makes
            // one click send one message.
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickChest", static_cast<int>(i));
        }
        copy->SetActive(true);
    }
    // The grid is arranged after the last copy is added, and the scroll view is reset after that,
    // so it works with the final layout.
    grid->Reposition();
    if (auto* sv = U::Get<Engine::UIScrollView>(self, "core/sv"))
        sv->ResetPosition();
}

void GuildRaidClearRewardView::ClickChest(int32_t chestIndex) {
    Engine::SceneObject* grid = gameObject()->Find("core/sv/gdChests");
    Engine::SceneObject* copy = grid ? grid->Find("chest_" + std::to_string(chestIndex)) : nullptr;
    auto* chest = copy ? copy->GetComponent<GuildRaidStageClearRewardTemplate>() : nullptr;
    if (!chest)
        return;
    // An opened chest just brings up an error text and sends no request.
    if (chest->IsOpened()) {
        UI::Alert::FlyWordErr(GameBase::Language::Language::GetLanguageById(14419908));
        return;
    }
    // The request names the chapter, the stage counted from 0, and the index held by the chest
    // widget itself.
    if (GuildController* guild = GuildController::Instance())
        guild->SendGetRewardsRequest(static_cast<uint32_t>(mRaidId), static_cast<uint32_t>(mStageIndex),
                                     static_cast<uint32_t>(chest->Index()));
}

void GuildRaidClearRewardView::ClickPreview() {
    if (GuildController* guild = GuildController::Instance())
        guild->OpenGuildCopyClearRewardPreview(mInfo);
}

}  // namespace Zel::Guild::View
