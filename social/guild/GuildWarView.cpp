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

Engine::UILabel* Label(Engine::SceneObject* self, const char* path) {
    return U::Get<Engine::UILabel>(self, std::string("core/") + path);
}
}  // namespace

void GuildWarView::Awake() {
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
    U::Word(Label(self, "lbTitle"), 14401007);
    U::Word(Label(self, "btnBattle/lbFightButton"), 14449000);
    U::Word(Label(self, "btnRanking/lbRankingButton"), 14440020);
    U::Show(self->Find("core/btnBattle"), false);
    U::Show(self->Find("core/lbRemainTimes"), false);
    U::Show(self->Find("core/templateLabelWarResult"), false);
    InitMyGuildInfo();
    InitOppGuildInfo(nullptr, true);
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveWarInfoRequest();
}

void GuildWarView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildWarView::InitMyGuildInfo() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& g = proxy ? proxy->MyGuildInfo() : nullptr;
    if (!g) {
        LeftGuildProcess();
        return;
    }
    Engine::SceneObject* self = gameObject();
    U::Text(Label(self, "lbMyGuildName"), PlainText(g->name));
    U::Word(Label(self, "lbMyGuildLevel"), 14440001, g->level);
    U::Word(Label(self, "lbMyGuildMemeberCount"), 14440002, g->memberCount, g->maxMemberCount);
    U::Word(Label(self, "lbMyGuildLeader"), 14440003, PlainText(g->leaderName));
    U::Word(Label(self, "lbMyGuildTotalPower"), 14440004, g->warExp);
    U::Sprite(U::Get<Engine::UISprite>(self, "core/spMyGuildIcon"), "guild_icon", std::to_string(g->photo));
}

void GuildWarView::InitOppGuildInfo(const Protocol::ClientGuildInfo* o, bool creating) {
    Engine::SceneObject* self = gameObject();
    auto* icon = U::Get<Engine::UISprite>(self, "core/spOppGuildIcon");
    if (!o) {
        U::Text(Label(self, "lbOppGuildName"), "");
        U::Word(Label(self, "lbOppGuildLevel"), 14440001, "");
        U::Word(Label(self, "lbOppGuildLeader"), 14440003, "");
        U::Word(Label(self, "lbOppGuildTotalPower"), 14440004, "");
        U::Word(Label(self, "lbOppGuildMemeberCount"), 14440002, "", "");
        if (icon)
            icon->spriteName("");
        U::Show(self->Find("core/countDownNode"), false);
        GuildProxy* proxy = GuildProxy::Instance();
        const auto& g = proxy ? proxy->MyGuildInfo() : nullptr;
        U::Show(self->Find("core/btnChooseOpponent"),
                !creating && g && g->myPosition != 0 && g->myPosition <= 2);
        return;
    }
    U::Show(self->Find("core/btnChooseOpponent"), false);
    U::Text(Label(self, "lbOppGuildName"), PlainText(o->info().name()));
    U::Word(Label(self, "lbOppGuildLevel"), 14440001, o->info().level());
    U::Word(Label(self, "lbOppGuildMemeberCount"), 14440002, o->membernum(), o->membermax());
    U::Word(Label(self, "lbOppGuildLeader"), 14440003, PlainText(o->leadername()));
    U::Word(Label(self, "lbOppGuildTotalPower"), 14440004, o->info().guildwar_enemy_exp());
    U::Sprite(icon, "guild_icon", std::to_string(o->info().photo()));
    U::Word(Label(self, "countDownNode/lbRemainTime"), 14440005, "N/A");
}

void GuildWarView::RefreshWarInfo() {
    CancelInvoke(COUNTDOWN);
    GuildController* guild = GuildController::Instance();
    const auto& enemy = guild ? guild->CurrentInWarEnemy() : std::nullopt;
    InitOppGuildInfo(enemy ? &*enemy : nullptr, false);
    _remainTime = guild ? guild->WarRemainSeconds() : 0;
    // A fresh phase from the server replaces a pending retry.
    if (_remainTime > 0)
        CancelInvoke(RETRY);
    GuildProxy* proxy = GuildProxy::Instance();
    U::Word(Label(gameObject(), "lbRemainTimes"), 14440013, proxy ? proxy->GetRemainWarTimes() : 0);
    const bool running = _remainTime > 0;
    UpdateRemainTime();
    if (running)
        InvokeRepeating(COUNTDOWN, 1, 1, [this] { UpdateRemainTime(); });
}

void GuildWarView::UpdateRemainTime() {
    Engine::SceneObject* self = gameObject();
    if (_remainTime == 0) {
        U::Show(self->Find("core/countDownNode"), false);
        CancelInvoke(COUNTDOWN);
        if (!IsInvoking(RETRY))
            Invoke(RETRY, RETRY_SECONDS, [] {
                if (GuildController* guild = GuildController::Instance())
                    guild->SendRetrieveWarInfoRequest();
            });
        return;
    }
    if (Engine::SceneObject* node = self->Find("core/countDownNode"); node && !node->activeSelf())
        node->SetActive(true);
    const std::string time = UI::TimeUtil::FormatTimeToHMS(_remainTime);
    GuildController* guild = GuildController::Instance();
    if (guild && guild->IsWarInProgress()) {
        U::Word(Label(self, "countDownNode/lbRemainTime"), 14440005, time);
        U::Word(Label(self, "btnRanking/lbRankingButton"), 14440020);
        U::Show(self->Find("core/lbRemainTimes"), guild->CurrentInWarEnemy().has_value());
        U::Show(self->Find("core/btnBattle"), true);
    } else {
        U::Word(Label(self, "countDownNode/lbRemainTime"), 14440007, time);
        U::Word(Label(self, "btnRanking/lbRankingButton"), 14440021);
        U::Show(self->Find("core/btnBattle"), false);
        U::Show(self->Find("core/lbRemainTimes"), false);
    }
    if (_remainTime > 0)
        --_remainTime;
}

void GuildWarView::RefreshWarMessage() {
    Engine::SceneObject* self = gameObject();
    Engine::SceneObject* list = self->Find("core/svDetails");
    Engine::SceneObject* line = self->Find("core/templateLabelWarResult");
    if (!list || !line)
        return;
    U::ClearChildren(list);
    if (auto* sv = list->GetComponent<Engine::UIScrollView>())
        sv->ResetPosition();
    GuildProxy* proxy = GuildProxy::Instance();
    if (!proxy)
        return;
    for (const std::string& text : proxy->WarMessages()) CloneWarResult(text);
}

void GuildWarView::CloneWarResult(const std::string& text) {
    Engine::SceneObject* list = gameObject()->Find("core/svDetails");
    Engine::SceneObject* line = gameObject()->Find("core/templateLabelWarResult");
    if (!list || !line)
        return;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(line, list);
    auto* label = copy->GetComponent<Engine::UILabel>();
    if (label)
        label->text(text);
    copy->localPosition(GenResultPosition(label ? label->height() : 0));
    copy->SetActive(true);
}

Engine::Vector3 GuildWarView::GenResultPosition(int32_t height) const {
    Engine::SceneObject* list = gameObject()->Find("core/svDetails");
    if (!list || list->childCount() <= 1)
        return {-380, 100, 0};
    Engine::SceneObject* previous = list->GetChild(list->childCount() - 2);
    auto* label = previous->GetComponent<Engine::UILabel>();
    const float hp = label ? static_cast<float>(label->height()) : 0.0f;
    Engine::Vector3 v = previous->localPosition();
    v.y -= (hp + static_cast<float>(height)) * 0.5f + 12.0f;
    return v;
}

void GuildWarView::RefreshMyGuildWarExp() {
    GuildProxy* proxy = GuildProxy::Instance();
    if (proxy && proxy->MyGuildInfo())
        U::Word(Label(gameObject(), "lbMyGuildTotalPower"), 14440004, proxy->MyGuildInfo()->warExp);
}

void GuildWarView::ClickChooseOpponent() {
    GuildController* guild = GuildController::Instance();
    if (!guild || !guild->IsWarInProgress()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(14448000));
        return;
    }
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& g = proxy ? proxy->MyGuildInfo() : nullptr;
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
    if (GuildWar* war = GuildWar::Current())
        war->RequestWarRanking();
}

}  // namespace Zel::Guild::View
