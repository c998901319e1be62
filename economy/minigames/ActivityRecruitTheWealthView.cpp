/*
 * Shows a recruit activity with a progress bar, a row of chests, the price of the next recruit and
 * the count done against a VIP-dependent limit. Awake binds the parts, Start hangs the effects on
 * their holders, and SetData repaints the numbers and chests from the activity record, which it
 * keeps for the click handlers. A click on a chest previews or claims it, depending on the count
 * reached. The payout history lives in ActivityProxy: SetData writes it there and the history
 * window reads it back. The same proxy also signals when to play the recruit effect.
 */
#include "economy/minigames/ActivityRecruitTheWealthView.h"

#include <algorithm>

#include "campaign/mapnew/ChapterChestPreviewView.h"
#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "economy/minigames/ActivityRecruitRewardView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

namespace {
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ActivityProxy;
using Model::At;

template <class T>
T* Find(Engine::SceneObject* root, const std::string& path) {
    Engine::SceneObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void ActivityRecruitTheWealthView::Awake() {
    BindBase();
    Engine::SceneObject* root = gameObject();
    textureBg = Find<Engine::UITexture>(root, "textureBg");
    treasureTextureBg = Find<Engine::UITexture>(root, "treasureTextureBg");
    sliderTimes = Find<Engine::UIProgressBar>(root, "sliderTimes");
    // The three lists run in parallel: entry i of each belongs to chest i. A missing part is
    // stored as null rather than skipped, or later chests would shift to the wrong index.
    for (uint32_t i = 0; i < ChestCount; ++i) {
        const std::string chest = "chests/chest" + std::to_string(i) + "/";
        listBoxes.emplace_back(Find<Engine::UISprite>(root, chest + "box"));
        rewardLabels.emplace_back(Find<Engine::UILabel>(root, chest + "label"));
        boxEffect.emplace_back(root->Find(chest + "effect"));
    }
    spriteNeed = Find<Engine::UISprite>(root, "price/spriteNeed");
    labelTimes = Find<Engine::UILabel>(root, "labelTimes");
    labelTips = Find<Engine::UILabel>(root, "labelTips");
    btnWel = Find<Engine::UISprite>(root, "btnWel");
    labelBtn = Find<Engine::UILabel>(root, "btnWel/labelBtn");
    labelToday = Find<Engine::UILabel>(root, "labelToday");
    todayTimes = Find<Engine::UILabel>(root, "todayTimes");
    labelMoney = Find<Engine::UILabel>(root, "labelMoney");
    labelDetail = Find<Engine::UILabel>(root, "btnDetail/labelDetail");
    labelPriceName = Find<Engine::UILabel>(root, "price/labelPriceName");
    labelPriceNum = Find<Engine::UILabel>(root, "price/labelPriceNum");
    labelFree = Find<Engine::UILabel>(root, "price/labelFree");
    godEffect = root->Find("godEffect");
    RegisterMessage("ClickRecruitHandler", [this](const Engine::MessageArg&) { ClickRecruitHandler(); });
    RegisterMessage("ClickHelpHandler", [this](const Engine::MessageArg&) { ClickHelpHandler(); });
    RegisterMessage("ClickRewardsListHandler",
                    [this](const Engine::MessageArg&) { ClickRewardsListHandler(); });
    // The message carries the chest's number, but the handler takes a sprite; a wrong type or a
    // number outside the list becomes null, which the handler logs and rejects.
    RegisterMessage("ClickRewardHandler", [this](const Engine::MessageArg& arg) {
        const int* index = std::get_if<int>(&arg);
        ClickRewardHandler(index && *index >= 0 && static_cast<size_t>(*index) < listBoxes.size()
                               ? listBoxes[static_cast<size_t>(*index)].get()
                               : nullptr);
    });
}

void ActivityRecruitTheWealthView::Start() {
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->showRecruitEffectHandler.Add(this, &ActivityRecruitTheWealthView::ShowRecruitEffectHandler);
    if (godEffect)
        godEffect->SetActive(false);
    UI::UIUtil::SetLanguageTexture(textureBg.get(), std::string("texture/") + TEXTURE_BG);
    UI::UIUtil::SetLanguageTexture(treasureTextureBg.get(), std::string("texture/") + TEXTURE_TREASURE_BG);
    InitLabel();
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        Engine::SceneObject* window = ui->Get(Controller::ActivityController::ACTIVITY_VIEW);
        // Effects are attached once, here; afterwards SetRewardHandler shows or hides a chest's
        // effect by switching its holder.
        for (const auto& holder : boxEffect)
            if (holder)
                ui->AddEffect(holder.get(), ChestEffect, window, false);
        if (godEffect)
            ui->AddEffect(godEffect.get(), RecruitEffect, window, false);
    }
}

void ActivityRecruitTheWealthView::OnDestroy() {
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->showRecruitEffectHandler.RemoveAll(this);
    // A ShowTips call may still be pending, and its lambda captures this view.
    CancelInvoke("ShowTips");
}

void ActivityRecruitTheWealthView::InitLabel() {
    if (labelToday)
        labelToday->text(Language::GetLanguageById(WordToday));
    if (labelDetail)
        labelDetail->text(Language::GetLanguageById(WordDetail));
    if (labelPriceName)
        labelPriceName->text(Language::GetLanguageById(WordPriceName));
    if (labelBtn)
        labelBtn->text(Language::GetLanguageById(WordButton));
}

// Picks the limit by VIP level, counting from 0. With limits 3, 5, 8, level 1 gives 5, and level 3
// or higher gives the last entry, 8, with a warning in the log. An empty list gives 0.
uint32_t ActivityRecruitTheWealthView::RecruitLimit(const Protocol::ClientActivity& data, uint32_t vipLevel) {
    const auto& limits = data.gettimes();
    if (limits.empty())
        return 0;
    if (vipLevel >= static_cast<uint32_t>(limits.size())) {
        MDebug::LogWarning("recruit the wealth " + std::to_string(data.id()) + ": no limit for VIP level " +
                           std::to_string(vipLevel) + " among " + std::to_string(limits.size()) +
                           "; the last one holds");
        return limits.Get(limits.size() - 1);
    }
    return limits.Get(static_cast<int>(vipLevel));
}

void ActivityRecruitTheWealthView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    clientData = data;
    // The bar is measured against the last threshold: 4 recruits of 10 fill 0.4, and counts past
    // 10 stay at 1. A last threshold of 0 shows a full bar and avoids dividing by 0.
    const uint32_t last = data->values_size() > 0 ? data->values(data->values_size() - 1) : 0;
    if (sliderTimes)
        sliderTimes->value(last == 0 ? 1.0f : std::min(1.0f, static_cast<float>(data->value()) / last));
    ActivityProxy* proxy = ActivityProxy::Instance();
    if (proxy) {
        // The records go to the proxy before TotalMoney is read from it; ClickRewardsListHandler
        // later takes its lines from the same proxy.
        proxy->SetWealthListData({data->everydonevalues().begin(), data->everydonevalues().end()});
        if (labelMoney)
            labelMoney->text(UI::UIUtil::ParseResCount(proxy->TotalMoney()));
    }
    if (labelTips)
        labelTips->text(
            Language::GetLanguageById(WordHint, UI::UIUtil::ParseResCount(At(data->intnumber(), 0))));
    for (int i = 0; i < data->values_size() && static_cast<size_t>(i) < rewardLabels.size(); ++i)
        if (rewardLabels[i])
            rewardLabels[i]->text(Language::GetLanguageById(WordChestCount, data->values(i)));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t limit = RecruitLimit(*data, game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0);
    const uint32_t done = data->value();
    if (labelPriceNum) {
        const auto& prices = data->everyvalues();
        // done is the index of the next price, held at the last entry. With prices 0, 10, 20, one
        // recruit done gives 10 and five give 20. An empty list makes k -1, which the empty test
        // on the next line keeps from being used.
        const int64_t k = std::min<int64_t>(done, prices.size() - 1);
        const uint32_t price = prices.empty() ? 0 : prices.Get(static_cast<int>(k));
        labelPriceNum->text(std::to_string(price));
    }
    if (todayTimes)
        todayTimes->text(Language::GetLanguageById(WordTimes, done, limit));
    // With a limit of 5, 0 done shows the free word, 1 to 4 show the price sprite, and 5 shows the
    // used-up word.
    const bool freeOrUsedUp = done == 0 || done == limit;
    if (spriteNeed)
        spriteNeed->gameObject()->SetActive(!freeOrUsedUp);
    if (labelFree) {
        labelFree->gameObject()->SetActive(freeOrUsedUp);
        labelFree->text(Language::GetLanguageById(done == 0 ? WordFree : WordUsedUp));
    }
    if (btnWel)
        btnWel->color(done == limit ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
    SetRewardHandler();
}

// Dereferences clientData without a test, so it may run only after SetData has stored a record.
void ActivityRecruitTheWealthView::SetRewardHandler() {
    const Protocol::ClientActivity& data = *clientData;
    for (uint32_t i = 0; i < ChestCount && i < listBoxes.size(); ++i) {
        Engine::SceneObject* effect = boxEffect[i].get();
        if (effect)
            effect->SetActive(false);
        Engine::UISprite* box = listBoxes[i].get();
        // Suppose thresholds 3, 6, 10, a count of 6 and only chest 0 claimed: chest 0 gets the
        // kai3 picture, chest 1 keeps its picture and shows the effect, chest 2 gets the guan3
        // picture.
        if (At(data.rewardgot(), i) == 0) {
            const bool reached = data.value() >= At(data.values(), i);
            if (effect)
                effect->SetActive(reached);
            if (!reached && box)
                box->spriteName("icon_baoxiang_guan3");
        } else if (box) {
            box->spriteName("icon_baoxiang_kai3");
        }
    }
}

void ActivityRecruitTheWealthView::ClickRewardHandler(Engine::UISprite* box) {
    int index = -1;
    // Tests box as well, because null would otherwise match a chest whose sprite was not found.
    for (size_t k = 0; k < listBoxes.size(); ++k)
        if (box && listBoxes[k].get() == box)
            index = static_cast<int>(k);
    if (index < 0) {
        MDebug::LogError("click box out of range,index=" + std::to_string(index));
        return;
    }
    if (!clientData)
        return;
    const Protocol::ClientActivity& data = *clientData;
    // An unreached chest only opens a preview; the claim below is for chests whose threshold is
    // met, and is sent only if not yet taken.
    if (data.value() < At(data.values(), index)) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* preview = ui ? ui->Open<MapNew::View::ChapterChestPreviewView>(PreviewPath) : nullptr;
        if (preview) {
            // A chest with no rewards entry still opens the preview, with an empty list.
            std::vector<Protocol::ClientSource> sources;
            if (index < data.rewards_size())
                sources.assign(data.rewards(index).source().begin(), data.rewards(index).source().end());
            preview->SetRecruitReward(sources);
        }
        return;
    }
    if (At(data.rewardgot(), index) == 0)
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(data.id(), static_cast<uint32_t>(index), "", 1);
}

void ActivityRecruitTheWealthView::ClickRecruitHandler() {
    if (!clientData)
        return;
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestWelcomeGod(clientData->id(), 0);
}

void ActivityRecruitTheWealthView::ClickHelpHandler() {
    UI::Alert::Help(WordHelp);
}

void ActivityRecruitTheWealthView::ShowRecruitEffectHandler() {
    if (!godEffect)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayEff(ui->gameObject(), Game::GameData::GetGameData().soundUIjinglian, 1, false);
    // The effect may still be active from the last recruit, and switching on an active object does
    // nothing; off and on starts it again.
    godEffect->SetActive(false);
    godEffect->SetActive(true);
    // Drops a tip still waiting from an earlier recruit, so that quick repeats give one tip,
    // TipDelay after the last.
    CancelInvoke("ShowTips");
    Invoke("ShowTips", TipDelay, [this] { ShowTips(); });
    UI::Alert::HideMaskView();
}

void ActivityRecruitTheWealthView::ShowTips() {
    if (ActivityProxy* proxy = ActivityProxy::Instance())
        proxy->ShowTips();
}

void ActivityRecruitTheWealthView::ClickRewardsListHandler() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* history = ui ? ui->Open<ActivityRecruitRewardView>(HistoryPath) : nullptr;
    const ActivityProxy* proxy = ActivityProxy::Instance();
    if (history && proxy)
        history->SetData(WordHistory, proxy->GetWealthList());
}

}  // namespace Zel::Activity::View
