/*
 * Lets a member be given job 3, 2 or 1 through a small dialog. SetInfo receives the member and the
 * current job and clears the earlier choice; ClickGouBtn records a new choice in jobLv, and
 * ClickOfferBtn checks it and sends it through the controller. Job 1 goes out directly, job 2 is
 * checked against its holder limit, and job 3 needs a right and a confirmation. Closing runs in
 * two steps, ClickClose for the animation and RealClose for the actual removal from the UI
 * manager.
 */
#include "crossserver/serverguild/ServerGuildOfferView.h"

#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildLimitData.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;
using Model::ServerGuildLimitData;
using Model::ServerGuildProxy;

namespace {
uint32_t NameWord(uint32_t job) {
    auto row = ServerGuildLimitData::GetServerGuildData(job);
    return row ? row->nameWords : 0;
}
// A missing job row gives a limit of 0. For job 2 this refuses the offer in ClickOfferBtn, since
// any holder count is at least 0.
uint32_t Limit(uint32_t job) {
    auto row = ServerGuildLimitData::GetServerGuildData(job);
    return row ? row->numlimit : 0;
}
// Takes plain values and no view, so a confirmation callback can call it even after the dialog has
// closed.
void Offer(uint64_t charID, uint32_t job) {
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_ManageMember(charID, job);
}
}  // namespace

void ServerGuildOfferView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_goCore = gameObject()->Find("core");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbTips = parts.TryGet<Engine::UILabel>("core/lbTips");
    lbTips2 = parts.TryGet<Engine::UILabel>("core/lbTips2");
    lbOfferBtn = parts.TryGet<Engine::UILabel>("core/btnOffer/Label");
    for (uint32_t k = 0; k < 3; ++k) {
        // Slots run opposite to jobs: k = 0, 1, 2 gives level 3, 2, 1, so slot 0 holds
        // "core/choose3". The click lambda captures its level by value and thus keeps its own
        // number.
        const uint32_t level = 3 - k;
        const std::string choice = "core/choose" + std::to_string(level);
        chooseList[k] = gameObject()->Find(choice);
        lbList[k] = parts.TryGet<Engine::UILabel>(choice + "/lb");
        gouList[k] = gameObject()->Find(choice + "/gou");
        RegisterMessage("ClickGou" + std::to_string(level),
                        [this, level](const Engine::MessageArg&) { ClickGouBtn(level); });
    }
    RegisterMessage("ClickOfferBtn", [this](const Engine::MessageArg&) { ClickOfferBtn(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (ServerGuildProxy* p = ServerGuildProxy::Instance())
        p->beRemovedDelegate.Add(this, &ServerGuildOfferView::RealClose);
    // The hook captures no view and looks it up when called, so it finds nothing to close once the
    // dialog is gone. OnDestroy therefore leaves it set.
    ServerGuildController::closeOfferView = [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Get<ServerGuildOfferView>(m_strPrefabPath))
                view->ClickClose();
    };
}

void ServerGuildOfferView::OnDestroy() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance())
        p->beRemovedDelegate.Remove(this, &ServerGuildOfferView::RealClose);
}

void ServerGuildOfferView::Start() {
    if (m_goCore)
        UI::UIUtil::PlayOpenViewAni(m_goCore.get(), UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildOfferView::SetInfo(uint64_t charid, uint32_t joblv) {
    charID = charid;
    targetJobLv = joblv;
    // 0 means that nothing is chosen yet, and ClickOfferBtn ignores it. Resetting it here keeps a
    // choice made for one member from being sent for the next.
    jobLv = 0;
    SetWord(lbTitle, 19383043);
    SetWord(lbOfferBtn, 19383043);
    SetWord(lbTips, 19383054);
    SetWord(lbTips2, 19383055);
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    // Current holders of job 2, counted in the proxy's member list and shown next to the limit.
    const uint32_t second = p ? p->GetJobNumByJobLv(2) : 0;
    // The count shown for job 3 is fixed at 1, not taken from the member list.
    if (lbList[0])
        lbList[0]->text(Language::GetLanguageById(NameWord(3)) +
                        Language::GetLanguageById(137000806, 1u, Limit(3)));
    if (lbList[1])
        lbList[1]->text(Language::GetLanguageById(NameWord(2)) +
                        Language::GetLanguageById(137000806, second, Limit(2)));
    if (lbList[2])
        lbList[2]->text(Language::GetLanguageById(NameWord(1)));
    for (const auto& gou : gouList)
        if (gou)
            gou->SetActive(false);
    for (const auto& choice : chooseList)
        if (choice)
            choice->SetActive(true);
}

// A click on the member's present job, or on a level outside 1 to 3, leaves the earlier choice and
// its tick as they were.
void ServerGuildOfferView::ClickGouBtn(uint32_t level) {
    if (level == targetJobLv || level < 1 || level > 3)
        return;
    jobLv = level;
    // Moves the tick to slot 3 - level: level 3 lights slot 0, level 1 lights slot 2, and the
    // others go dark.
    for (uint32_t k = 0; k < 3; ++k)
        if (gouList[k])
            gouList[k]->SetActive(k == 3 - level);
}

void ServerGuildOfferView::ClickOfferBtn() {
    if (jobLv == 0 || jobLv == targetJobLv)
        return;
    // A local copy lets the confirmation lambda hold the id itself instead of this view, whose
    // charID may change or vanish before the answer.
    const uint64_t target = charID;
    if (jobLv == 1) {
        Offer(target, 1);
    } else if (jobLv == 3) {
        // The right is read from the row of the member's present job, not of the job offered. A
        // missing row counts as no right.
        auto row = ServerGuildLimitData::GetServerGuildData(targetJobLv);
        if (row && row->serverGuildPromote_2)
            UI::Alert::ConfirmWithClose("", Language::GetLanguageById(19383056),
                                        [target] { Offer(target, 3); }, {});
        else
            UI::Alert::FlyWordErr(Language::GetLanguageById(19383054));
    } else if (jobLv == 2) {
        const ServerGuildProxy* p = ServerGuildProxy::Instance();
        // With a limit of 2, one holder lets the offer through and two refuse it. Without a proxy
        // there is no count, and the request goes out unchecked.
        if (p && p->GetJobNumByJobLv(2) >= Limit(2))
            UI::Alert::FlyWordErr(Language::GetLanguageById(14400005));
        else
            Offer(target, 2);
    }
}

// The final step is passed by name, so the string must match the "RealClose" message registered in
// Awake.
void ServerGuildOfferView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

// Also bound to beRemovedDelegate, in which case the dialog closes without the animation.
void ServerGuildOfferView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuild::View
