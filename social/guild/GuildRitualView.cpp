/*
 * Runs the daily ritual screen: choosing an offering, the guild's progress bar with its chests,
 * and the seven-day reward. InitFixedObjects finds the nodes, fills the texts that stay put and
 * copies a chest per threshold; the two refresh methods then paint the changing state from
 * GuildProxy, at opening and when GuildController's handlers fire. Clicks on offerings and chests
 * arrive as messages with a position from 0, while the ritual request and the reward view use
 * numbers from 1. The click methods leave the shown ritual state alone; new state comes in through
 * the handlers.
 */
#include "social/guild/GuildRitualView.h"

#include <utility>
#include <variant>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRitualBoxData.h"
#include "social/guild/GuildRitualChestTemplate.h"
#include "social/guild/GuildRitualRewardView.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/Alert.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using GameBase::Language::Language;
using Model::GuildProxy;

std::string Option(size_t i) {
    return "core/option" + std::to_string(i + 1);
}

// -1 stands for an argument that is missing or no int. The message handlers drop negatives before
// the cast to size_t, which would turn -1 into a huge position.
int ArgInt(const Engine::MessageArg& arg) {
    const int* value = std::get_if<int>(&arg);
    return value ? *value : -1;
}
}  // namespace

void GuildRitualView::Awake() {
    RegisterMessage("ClickRitual", [this](const Engine::MessageArg& a) {
        if (const int i = ArgInt(a); i >= 0)
            ClickRitual(static_cast<size_t>(i));
    });
    RegisterMessage("ClickChest", [this](const Engine::MessageArg& a) {
        if (const int i = ArgInt(a); i >= 0)
            ClickChest(static_cast<size_t>(i));
    });
    RegisterMessage("ClickGetSevenDayReward",
                    [this](const Engine::MessageArg&) { ClickGetSevenDayReward(); });
    BaseView::Awake();
    // Both refreshes work on fields and chests that InitFixedObjects sets up, so they must not run
    // ahead of it.
    RefreshGuildRitualProgress();
    RefreshMyRitualProgress();
    nameLabelTA = gameObject()->Find("core/nameLabelTA");
    nameLabelTB = gameObject()->Find("core/nameLabelTB");
    nameLabelTC = gameObject()->Find("core/nameLabelTC");
    const std::pair<Engine::SceneObject*, uint32_t> captions[] = {
        {nameLabelTA.get(), 14401010}, {nameLabelTB.get(), 14401011}, {nameLabelTC.get(), 14401012}};
    for (const auto& [node, word] : captions) {
        if (!node)
            continue;
        for (Engine::UILabel* label : node->GetComponentsInChildren<Engine::UILabel>(true))
            U::Word(label, word);
    }
}

void GuildRitualView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildRitualView::LeftGuildProcess);
        c->refreshMyRitualProgressHandler.Add(this, &GuildRitualView::RefreshMyRitualProgress);
        c->refreshGuildRitualProgressHandler.Add(this, &GuildRitualView::RefreshGuildRitualProgress);
        c->dailyRefreshHandler.Add(this, &GuildRitualView::DailyRefresh);
    }
}

void GuildRitualView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshMyRitualProgressHandler.RemoveAll(this);
        c->refreshGuildRitualProgressHandler.RemoveAll(this);
        c->dailyRefreshHandler.RemoveAll(this);
    }
}

void GuildRitualView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    titleLabel = U::Get<Engine::UILabel>(self, "core/lbTitle");
    guildProgress = U::Get<Engine::UIProgressBar>(self, "core/progress");
    guildProgressLabel = U::Get<Engine::UILabel>(self, "core/lbProgress");
    chestTemplate = self->Find("core/chestTemplate");
    hasRitualMark = self->Find("core/hasRitualMark");
    alreadyRitualedLabel = U::Get<Engine::UILabel>(self, "core/lbDone");
    sevenDayRewardWordLabel = U::Get<Engine::UILabel>(self, "core/lbSevenDayWord");
    sevenDayProgressLabel = U::Get<Engine::UILabel>(self, "core/lbSevenDayProgress");
    getSevenDayReward = U::Get<Engine::UIButton>(self, "core/btnSevenDay");
    lbGotSevenDayRewardHint = U::Get<Engine::UILabel>(self, "core/lbGotSevenDay");
    lbReceiveBtn = U::Get<Engine::UILabel>(self, "core/btnSevenDay/lbReceive");
    for (size_t i = 0; i < OPTIONS; ++i) {
        ritualOptions[i] = self->Find(Option(i));
        optionsLabel[i] = U::Get<Engine::UILabel>(self, Option(i) + "/lbGain");
        costNode[i] = self->Find(Option(i) + "/cost");
    }

    U::Word(titleLabel.get(), 14401004);
    U::Word(lbReceiveBtn.get(), 14409304);
    const auto& options = Game::GameData::GetGameData().GuildRitualDataList;
    for (size_t i = 0; i < OPTIONS; ++i) {
        // A table with fewer than three rows gives the remaining offerings a default row;
        // ClickRitual refuses those positions.
        const Game::GuildRitualData r = i < options.size() ? options[i] : Game::GuildRitualData();
        U::Word(optionsLabel[i].get(), 14401200, r.contribution, r.guildExp, r.ritualProgress);
        Engine::SceneObject* option = ritualOptions[i].get();
        U::Sprite(option ? option->GetComponent<Engine::UISprite>() : nullptr, "guild_buttons",
                  "juntuan_jisi_" + std::to_string(i + 1));
        Game::GameResData one(static_cast<Game::EGameResType>(r.resType), r.costType, 1);
        Engine::SceneObject* cost = costNode[i].get();
        U::Sprite(cost ? cost->GetComponentInChildren<Engine::UISprite>(true) : nullptr,
                  UI::GameResUtil::GetGameResAtlas(one), UI::GameResUtil::GetGameResIcon(one));
        U::Text(cost ? cost->GetComponentInChildren<Engine::UILabel>(true) : nullptr, std::to_string(r.cost));
    }
    U::Word(alreadyRitualedLabel.get(), 14401204);
    U::Show(alreadyRitualedLabel ? alreadyRitualedLabel->gameObject() : nullptr, false);
    const auto& seven = Game::GameData::GetGameData().guildSevenDayReward;
    U::Word(sevenDayRewardWordLabel.get(), 14401202, seven.empty() ? 0 : seven.front().count);
    // Chests for the guild's level as the screen opens; a level change while it is open keeps them.
    _lstChests.clear();
    Engine::SceneObject* bar = guildProgress ? guildProgress->gameObject() : nullptr;
    Engine::SceneObject* chest = chestTemplate.get();
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    auto box = Model::GuildRitualBoxData::GetData(guild ? guild->level : 0);
    auto* barWidget = bar ? bar->GetComponent<Engine::UIWidget>() : nullptr;
    const int32_t width = barWidget ? barWidget->width() : 0;
    // Placed after the texts because the chests alone depend on these three; everything above is
    // already set when it returns.
    if (!bar || !chest || !box)
        return;
    for (size_t k = 0; k < box->scores.size(); ++k) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(chest, bar);
        copy->name("chest" + std::to_string(k + 1));
        auto* entry = copy->GetComponent<GuildRitualChestTemplate>();
        // All copies come from one template, so the component is on each or on none. That keeps a
        // chest's place in _lstChests equal to k, which RefreshMyRitualProgress relies on when it
        // passes the list position as the chest index.
        if (!entry)
            continue;
        entry->SetData(k, width);
        if (auto* button = copy->GetComponent<Engine::UIButton>()) {
            // Handlers that came along with the template go first, so a click sends one message,
            // carrying this chest's own k. The third chest is named chest3, sends 2, and
            // ClickChest opens the reward view with number 3.
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, this, "ClickChest", static_cast<int>(k));
        }
        copy->SetActive(true);
        _lstChests.emplace_back(entry);
    }
}

void GuildRitualView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildRitualView::RealClose() {
    U::Close(PATH);
}

void GuildRitualView::RefreshGuildRitualProgress() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    const uint32_t progress = guild ? guild->todayRitualProgress : 0;
    U::Word(guildProgressLabel.get(), 14401201, progress);
    auto box = Model::GuildRitualBoxData::GetData(guild ? guild->level : 0);
    // Both numbers become floats before the division, as whole numbers would give 0 for anything
    // short of full: 150 of 200 gives 0.75. A missing row or a zero maxscore shows an empty bar
    // instead of dividing by zero.
    if (Engine::UIProgressBar* bar = guildProgress.get())
        bar->value(box && box->maxscore > 0 ? static_cast<float>(progress) / static_cast<float>(box->maxscore)
                                            : 0.0f);
}

void GuildRitualView::RefreshMyRitualProgress() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& m = proxy ? proxy->MyRitualInfo() : nullptr;
    // Without ritual data the screen keeps whatever it last showed.
    if (!m)
        return;
    U::Word(sevenDayProgressLabel.get(), 14401203, m->myRitualDays, 7);
    Engine::UILabel* got = lbGotSevenDayRewardHint.get();
    // Cleared on every pass, so the hint goes away once the reward no longer counts as received.
    U::Text(got, "");
    Engine::SceneObject* claim = getSevenDayReward ? getSevenDayReward->gameObject() : nullptr;
    if (m->myRitualDays < 7 || m->hasReceivedSevenDayReward) {
        U::Show(claim, false);
        if (m->hasReceivedSevenDayReward)
            U::Word(got, 14401207);
    } else {
        U::Show(claim, true);
    }
    Engine::SceneObject* mark = hasRitualMark.get();
    Engine::SceneObject* done = alreadyRitualedLabel ? alreadyRitualedLabel->gameObject() : nullptr;
    // Only 1 to 3 name an offering; 0 and anything higher take the branch that shows all costs.
    if (m->ritualIndex >= 1 && m->ritualIndex <= OPTIONS) {
        const size_t j = m->ritualIndex - 1;
        Engine::SceneObject* option = ritualOptions[j].get();
        for (Engine::SceneObject* o : {mark, done})
            if (o && option) {
                // The local position is read before the move and set again after it, so mark and
                // text keep the same offset inside whichever offering is held.
                const Engine::Vector3 at = o->localPosition();
                o->SetParent(option, false);
                o->localPosition(at);
                o->SetActive(true);
            }
        // The held offering shows its done text in place of its cost: ritualIndex 2 gives j = 1,
        // so costs 0 and 2 stay visible and 1 is hidden.
        for (size_t i = 0; i < OPTIONS; ++i) U::Show(costNode[i].get(), i != j);
    } else {
        for (size_t i = 0; i < OPTIONS; ++i) U::Show(costNode[i].get(), true);
        // The two nodes stay below the offering they were last moved to; hiding them is enough, as
        // the next ritual moves them again.
        U::Show(mark, false);
        U::Show(done, false);
    }
    // Bounded by both counts: the flags cover four chests, while the level's row decides how many
    // were made.
    for (size_t k = 0; k < _lstChests.size() && k < Model::GuildRitualInfo::CHEST_COUNT; ++k)
        if (_lstChests[k])
            _lstChests[k]->ChangeChestStatus(k);
}

void GuildRitualView::DailyRefresh() {
    RefreshMyRitualProgress();
    RefreshGuildRitualProgress();
}

void GuildRitualView::ClickRitual(size_t i) {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& m = proxy ? proxy->MyRitualInfo() : nullptr;
    // Checked first, so a second ritual on the same day gets the message before any lock or cost
    // is looked at.
    if (m && m->ritualIndex != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14409911));
        return;
    }
    if (i >= OPTIONS)
        return;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (i == 2 && (!game || !game->FunctionIsOpen(Game::FunctionType::GuildRitualMax, true)))
        return;
    const auto& options = Game::GameData::GetGameData().GuildRitualDataList;
    if (i >= options.size())
        return;
    const Game::GuildRitualData& r = options[i];
    const Game::GameResData cost = r.ConvertToResData();
    // Asks how much the member has of the same resource type and id, then compares it with the
    // price; exactly enough passes.
    if (UI::GameResUtil::GetGameResCount(Game::GameResData(cost.eGameResType, cost.subId, 1)) < r.cost) {
        UI::UIUtil::ShowResTips(cost, Game::ResTipsType::Lack);
        return;
    }
    const uint32_t index = static_cast<uint32_t>(i + 1);
    // GetRitualOption takes the position from 0, the request the number from 1. The callback
    // captures only that number and looks the controller up when it runs, so it does not depend on
    // this view still being open.
    UI::Alert::Confirm(
        Language::GetLanguageById(14409912, GuildProxy::GetRitualOption(static_cast<uint32_t>(i))),
        Language::GetLanguageById(14409913), cost, [index] {
            if (Controller::GuildController* guild = Controller::GuildController::Instance())
                guild->SendGuildRitualRequest(index);
        });
}

void GuildRitualView::ClickChest(size_t chest) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<GuildRitualRewardView>(GuildRitualRewardView::PATH))
            view->SetData(static_cast<uint32_t>(chest + 1));
}

void GuildRitualView::ClickGetSevenDayReward() {
    if (Controller::GuildController* guild = Controller::GuildController::Instance())
        guild->SendRetrieveRitualSevenDayRewardRequest();
}

}  // namespace Zel::Guild::View
