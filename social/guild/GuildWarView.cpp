/*
 * Runs the guild war window from controller events and named timers. InitFixedObjects finds the
 * parts, fills the own guild's side, blanks the opponent's and asks for the war info;
 * RefreshWarInfo then takes the opponent and the remaining seconds from the controller and starts
 * the countdown. UpdateRemainTime shows the time, switches the controls by phase and, at zero, has
 * the info asked for again after a pause. These two share _remainTime, and neither COUNTDOWN nor
 * RETRY may run twice at once.
 */
#include "social/guild/GuildWarView.h"

#include "engine/ui/UIScrollView.h"
#include "protocol/proto/guild.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildViewUtil.h"
#include "social/guild/GuildWar.h"
#include "ui/Alert.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using Controller::GuildWar;
using GameBase::Language::Language;
using Model::GuildProxy;

// Paths are relative to the core node: "btnBattle/lbFightButton" is looked up as
// "core/btnBattle/lbFightButton".
Engine::UILabel* Label(Engine::SceneObject* self, const char* path) {
    return U::Get<Engine::UILabel>(self, std::string("core/") + path);
}
}  // namespace

void GuildWarView::Awake() {
    // The strings are the message keys, so renaming a method must not change its key unless the
    // sender changes too.
    RegisterMessage("ClickChooseOpponent", [this](const Engine::MessageArg&) { ClickChooseOpponent(); });
    RegisterMessage("ClickFight", [this](const Engine::MessageArg&) { ClickFight(); });
    RegisterMessage("ClickOpenRule", [this](const Engine::MessageArg&) { ClickOpenRule(); });
    RegisterMessage("ClickOpenRanking", [this](const Engine::MessageArg&) { ClickOpenRanking(); });
    BaseView::Awake();
}

void GuildWarView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildWarView::LeftGuildProcess);
        c->refreshWarInfoHandler.Add(this, &GuildWarView::RefreshWarInfo);
        c->refreshWarMsgHandler.Add(this, &GuildWarView::RefreshWarMessage);
        c->refreshWarExpHandler.Add(this, &GuildWarView::RefreshMyGuildWarExp);
    }
}

// Mirrors RegisterDelegates event by event; a handler left on the controller could be called after
// this view is gone.
void GuildWarView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshWarInfoHandler.RemoveAll(this);
        c->refreshWarMsgHandler.RemoveAll(this);
        c->refreshWarExpHandler.RemoveAll(this);
    }
}

void GuildWarView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbTitle = Label(self, "lbTitle");
    lbFightButton = Label(self, "btnBattle/lbFightButton");
    lbRankingButton = Label(self, "btnRanking/lbRankingButton");
    lbRemainTimes = Label(self, "lbRemainTimes");
    lbMyGuildName = Label(self, "lbMyGuildName");
    lbMyGuildLevel = Label(self, "lbMyGuildLevel");
    lbMyGuildMemeberCount = Label(self, "lbMyGuildMemeberCount");
    lbMyGuildLeader = Label(self, "lbMyGuildLeader");
    lbMyGuildTotalPower = Label(self, "lbMyGuildTotalPower");
    spMyGuildIcon = U::Get<Engine::UISprite>(self, "core/spMyGuildIcon");
    lbOppGuildName = Label(self, "lbOppGuildName");
    lbOppGuildLevel = Label(self, "lbOppGuildLevel");
    lbOppGuildMemeberCount = Label(self, "lbOppGuildMemeberCount");
    lbOppGuildLeader = Label(self, "lbOppGuildLeader");
    lbOppGuildTotalPower = Label(self, "lbOppGuildTotalPower");
    spOppGuildIcon = U::Get<Engine::UISprite>(self, "core/spOppGuildIcon");
    btnChooseOpponent = self->Find("core/btnChooseOpponent");
    btnBattle = self->Find("core/btnBattle");
    countDownNode = self->Find("core/countDownNode");
    // Not to be confused with lbRemainTimes: this one holds the countdown text, the other the
    // count from GetRemainWarTimes.
    lbRemainTime = Label(self, "countDownNode/lbRemainTime");
    svDetails = U::Get<Engine::UIScrollView>(self, "core/svDetails");
    templateLabelWarResult = self->Find("core/templateLabelWarResult");
    U::Word(lbTitle.get(), 14401007);
    U::Word(lbFightButton.get(), 14449000);
    U::Word(lbRankingButton.get(), 14440020);
    // The fight button and the attack count stay hidden until UpdateRemainTime knows the phase.
    U::Show(btnBattle.get(), false);
    U::Show(lbRemainTimes ? lbRemainTimes->gameObject() : nullptr, false);
    U::Show(templateLabelWarResult.get(), false);
    InitMyGuildInfo();
    // No war info has been asked for yet, so creating is true and the choose button stays hidden:
    // an opponent may already be set.
    InitOppGuildInfo(nullptr, true);
    // Asked last, when the parts that RefreshWarInfo writes to have been looked up.
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveWarInfoRequest();
}

void GuildWarView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildWarView::InitMyGuildInfo() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& g = proxy ? proxy->MyGuildInfo() : nullptr;
    // The window makes no sense without an own guild, so missing guild data is handled like
    // leaving the guild.
    if (!g) {
        LeftGuildProcess();
        return;
    }
    U::Text(lbMyGuildName.get(), PlainText(g->name));
    U::Word(lbMyGuildLevel.get(), 14440001, g->level);
    U::Word(lbMyGuildMemeberCount.get(), 14440002, g->memberCount, g->maxMemberCount);
    U::Word(lbMyGuildLeader.get(), 14440003, PlainText(g->leaderName));
    U::Word(lbMyGuildTotalPower.get(), 14440004, g->warExp);
    U::Sprite(spMyGuildIcon.get(), "guild_icon", std::to_string(g->photo));
}

// A null opponent means that none is set: the labels keep their wording with empty values, and
// only in this case can the choose button appear. The pointer is used during the call and not
// kept.
void GuildWarView::InitOppGuildInfo(const Protocol::ClientGuildInfo* o, bool creating) {
    Engine::UISprite* icon = spOppGuildIcon.get();
    if (!o) {
        U::Text(lbOppGuildName.get(), "");
        U::Word(lbOppGuildLevel.get(), 14440001, "");
        U::Word(lbOppGuildLeader.get(), 14440003, "");
        U::Word(lbOppGuildTotalPower.get(), 14440004, "");
        U::Word(lbOppGuildMemeberCount.get(), 14440002, "", "");
        if (icon)
            icon->spriteName("");
        U::Show(countDownNode.get(), false);
        GuildProxy* proxy = GuildProxy::Instance();
        const auto& g = proxy ? proxy->MyGuildInfo() : nullptr;
        // Positions 1 and 2 may choose, 0 and 3 may not. ClickChooseOpponent tests the same rule,
        // so change both together.
        U::Show(btnChooseOpponent.get(), !creating && g && g->myPosition != 0 && g->myPosition <= 2);
        return;
    }
    U::Show(btnChooseOpponent.get(), false);
    U::Text(lbOppGuildName.get(), PlainText(o->info().name()));
    U::Word(lbOppGuildLevel.get(), 14440001, o->info().level());
    U::Word(lbOppGuildMemeberCount.get(), 14440002, o->membernum(), o->membermax());
    U::Word(lbOppGuildLeader.get(), 14440003, PlainText(o->leadername()));
    U::Word(lbOppGuildTotalPower.get(), 14440004, o->info().guildwar_enemy_exp());
    U::Sprite(icon, "guild_icon", std::to_string(o->info().photo()));
    // A placeholder only: in RefreshWarInfo the call to UpdateRemainTime that follows writes the
    // real time, or hides the countdown when none is left.
    U::Word(lbRemainTime.get(), 14440005, "N/A");
}

void GuildWarView::RefreshWarInfo() {
    // Stops the old countdown first, so that it can't run beside the one started below and take
    // seconds off twice as fast.
    CancelInvoke(COUNTDOWN);
    GuildController* guild = GuildController::Instance();
    // Mixing the optional with nullopt makes the conditional yield a temporary; the reference
    // keeps it alive to the end of the method, so the address passed on stays valid.
    const auto& enemy = guild ? guild->CurrentInWarEnemy() : std::nullopt;
    InitOppGuildInfo(enemy ? &*enemy : nullptr, false);
    _remainTime = guild ? guild->WarRemainSeconds() : 0;
    // A fresh phase from the server replaces a pending retry.
    if (_remainTime > 0)
        CancelInvoke(RETRY);
    GuildProxy* proxy = GuildProxy::Instance();
    U::Word(lbRemainTimes.get(), 14440013, proxy ? proxy->GetRemainWarTimes() : 0);
    // Read before UpdateRemainTime, which takes a second off: with 1 second left it leaves 0, yet
    // the repeat must still start so that the next tick can hide the countdown and set the retry.
    const bool running = _remainTime > 0;
    UpdateRemainTime();
    if (running)
        InvokeRepeating(COUNTDOWN, 1, 1, [this] { UpdateRemainTime(); });
}

void GuildWarView::UpdateRemainTime() {
    if (_remainTime == 0) {
        U::Show(countDownNode.get(), false);
        CancelInvoke(COUNTDOWN);
        // A server that answers 0 again leads back here while a retry may be waiting; the check
        // keeps it to one.
        if (!IsInvoking(RETRY))
            Invoke(RETRY, RETRY_SECONDS, [] {
                if (GuildController* guild = GuildController::Instance())
                    guild->SendRetrieveWarInfoRequest();
            });
        return;
    }
    if (Engine::SceneObject* node = countDownNode.get(); node && !node->activeSelf())
        node->SetActive(true);
    const std::string time = UI::TimeUtil::FormatTimeToHMS(_remainTime);
    GuildController* guild = GuildController::Instance();
    if (guild && guild->IsWarInProgress()) {
        U::Word(lbRemainTime.get(), 14440005, time);
        U::Word(lbRankingButton.get(), 14440020);
        // Attacks left mean something only against an opponent, so the count needs both a war in
        // progress and an enemy.
        U::Show(lbRemainTimes ? lbRemainTimes->gameObject() : nullptr,
                guild->CurrentInWarEnemy().has_value());
        U::Show(btnBattle.get(), true);
    } else {
        U::Word(lbRemainTime.get(), 14440007, time);
        U::Word(lbRankingButton.get(), 14440021);
        U::Show(btnBattle.get(), false);
        U::Show(lbRemainTimes ? lbRemainTimes->gameObject() : nullptr, false);
    }
    // Taken off after the display, so the first call shows the full time. Starting from 2: the
    // first call shows 2, the next tick shows 1, and the one after finds 0, hides the countdown
    // and starts the retry pause.
    if (_remainTime > 0)
        --_remainTime;
}

void GuildWarView::RefreshWarMessage() {
    Engine::SceneObject* list = svDetails ? svDetails->gameObject() : nullptr;
    if (!list || !templateLabelWarResult)
        return;
    // The log is rebuilt from the proxy's full message list. Old lines must go first, because
    // GenResultPosition places a line by the children it finds in the list.
    U::ClearChildren(list);
    svDetails->ResetPosition();
    GuildProxy* proxy = GuildProxy::Instance();
    if (!proxy)
        return;
    for (const std::string& text : proxy->WarMessages()) CloneWarResult(text);
}

void GuildWarView::CloneWarResult(const std::string& text) {
    Engine::SceneObject* list = svDetails ? svDetails->gameObject() : nullptr;
    Engine::SceneObject* line = templateLabelWarResult.get();
    if (!list || !line)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(line, list);
    auto* label = copy->GetComponent<Engine::UILabel>();
    // The text is set before the height is read below, so that the position is worked out for this
    // line's own text.
    if (label)
        label->text(text);
    // The copy is already a child of the list at this point, and GenResultPosition relies on that.
    copy->localPosition(GenResultPosition(label ? label->height() : 0));
    copy->SetActive(true);
}

Engine::Vector3 GuildWarView::GenResultPosition(int32_t height) const {
    Engine::SceneObject* list = svDetails ? svDetails->gameObject() : nullptr;
    // A count of 1 is the new line alone: it gets the fixed starting place, whose x the later
    // lines inherit.
    if (!list || list->childCount() <= 1)
        return {-380, 100, 0};
    // The last child is the line being placed, so the one before it sits at childCount - 2; with 3
    // children that is index 1.
    Engine::SceneObject* previous = list->GetChild(list->childCount() - 2);
    auto* label = previous->GetComponent<Engine::UILabel>();
    const float hp = label ? static_cast<float>(label->height()) : 0.0f;
    Engine::Vector3 v = previous->localPosition();
    // Half of each height plus a gap of 12, measured from middle to middle. A line of height 40
    // under one of height 20 at y 100 goes to 100 - (30 + 12) = 58.
    v.y -= (hp + static_cast<float>(height)) * 0.5f + 12.0f;
    return v;
}

// Rewrites the one value of the own guild's side that this event concerns; the other labels keep
// what InitMyGuildInfo wrote.
void GuildWarView::RefreshMyGuildWarExp() {
    GuildProxy* proxy = GuildProxy::Instance();
    if (proxy && proxy->MyGuildInfo())
        U::Word(lbMyGuildTotalPower.get(), 14440004, proxy->MyGuildInfo()->warExp);
}

void GuildWarView::ClickChooseOpponent() {
    GuildController* guild = GuildController::Instance();
    if (!guild || !guild->IsWarInProgress()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14448000));
        return;
    }
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& g = proxy ? proxy->MyGuildInfo() : nullptr;
    // Checked again at the click, because the button's visibility is only worked out in
    // InitOppGuildInfo and the position may have changed since.
    if (!g || g->myPosition == 0 || g->myPosition > 2) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14440016));
        return;
    }
    guild->OpenChooseGuildWarOpponent();
}

void GuildWarView::ClickFight() {
    if (GuildController* guild = GuildController::Instance())
        guild->TryStartWar();
}

void GuildWarView::ClickOpenRule() {
    UI::Alert::Help(14440018);
}

void GuildWarView::ClickOpenRanking() {
    // With no current war the click does nothing.
    if (GuildWar* war = GuildWar::Current())
        war->RequestWarRanking();
}

}  // namespace Zel::Guild::View
