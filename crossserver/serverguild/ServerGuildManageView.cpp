/*
 * Lists the applications to the player's guild and lets them be answered singly or all together,
 * next to a switch for automatic agreement with a minimum power. Awake finds the parts and
 * subscribes to the proxy, Start fills the screen from the proxy, and refreshApplyList removes a
 * row once its application has been answered. The switch and the typed minimum stay local in
 * isAuto, isChange and the input until ClickClose compares them with the guild's setting and sends
 * a change, if there is one.
 */
#include "crossserver/serverguild/ServerGuildManageView.h"

#include <charconv>
#include <vector>

#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildMembersManageTemplate.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;
using Model::ServerGuildProxy;

namespace {
// Accepts the text only when all of it is one decimal number that fits 64 bits: "1200" gives 1200,
// while "", "12a", "-5", " 5" and a number that is too large give nothing. The end pointer is
// compared because from_chars stops at the first other character and would report "12a" as a
// success with 12.
std::optional<uint64_t> ReadNumber(std::string_view text) {
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}
}  // namespace

void ServerGuildManageView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_goCore = gameObject()->Find("core");
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbName = parts.TryGet<Engine::UILabel>("core/lbName");
    lbLevel = parts.TryGet<Engine::UILabel>("core/lbLevel");
    lbFight = parts.TryGet<Engine::UILabel>("core/lbFight");
    lbRight = parts.TryGet<Engine::UILabel>("core/lbRight");
    lbAllAgree = parts.TryGet<Engine::UILabel>("core/btnAllAgree/Label");
    lbAllDismiss = parts.TryGet<Engine::UILabel>("core/btnAllDismiss/Label");
    lbAutoAgree1 = parts.TryGet<Engine::UILabel>("core/lbAutoAgree1");
    lbAutoAgree2 = parts.TryGet<Engine::UILabel>("core/lbAutoAgree2");
    autoAgree = gameObject()->Find("core/btnAuto/gou");
    autoAgreeEffect = parts.TryGet<Engine::UILabel>("core/autoAgreeEffect");
    effectInput = parts.TryGet<Engine::UIInput>("core/effectInput");
    scrollViewMembers = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    grid = gameObject()->Find("core/scrollView/grid");
    membersTemplate = gameObject()->Find("core/membersTemplate");
    RegisterMessage("ClickAuto", [this](const Engine::MessageArg&) { ClickAuto(); });
    RegisterMessage("ClickAllAgree", [this](const Engine::MessageArg&) { ClickAllAgree(); });
    RegisterMessage("ClickAllDismiss", [this](const Engine::MessageArg&) { ClickAllDismiss(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // RealClose is registered as a message because ClickClose hands its name to the closing
    // animation as text; the two names must stay alike.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    // These two subscriptions are held by the proxy, so OnDestroy has to take them back; otherwise
    // the proxy would call into a destroyed view.
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->refreshApplyInfoListHandler.Add(this, &ServerGuildManageView::refreshApplyList);
        p->beRemovedDelegate.Add(this, &ServerGuildManageView::RealClose);
    }
    if (effectInput)
        effectInput->onChange.Add(this, &ServerGuildManageView::EffectChange);
    ServerGuildController::closeManageView = [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Get<ServerGuildManageView>(m_strPrefabPath))
                view->ClickClose();
    };
}

void ServerGuildManageView::OnDestroy() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->refreshApplyInfoListHandler.Remove(this, &ServerGuildManageView::refreshApplyList);
        p->beRemovedDelegate.Remove(this, &ServerGuildManageView::RealClose);
    }
}

// Fills the words, the switch and the rows from the proxy. Without a guild record the switch
// starts off and the input empty.
void ServerGuildManageView::Start() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    const auto* mine = p ? p->myServerGuildInfo.get() : nullptr;
    isAuto = mine && mine->autoAgree;
    if (m_goCore)
        UI::KeyboardMover::Do(m_goCore.get());
    SetWord(lbTitle, 19383029);
    SetWord(lbName, 19383031);
    SetWord(lbLevel, 19100801);
    SetWord(lbFight, 14200007);
    SetWord(lbRight, 19383032);
    SetWord(lbAllAgree, 19383033);
    SetWord(lbAllDismiss, 19383034);
    SetWord(lbAutoAgree1, 19383037);
    SetWord(lbAutoAgree2, 19383039);
    if (autoAgree)
        autoAgree->SetActive(isAuto);
    // isAuto is true here only if mine was found, so mine needs no check of its own in this
    // branch.
    if (isAuto) {
        if (autoAgreeEffect)
            autoAgreeEffect->text(std::to_string(mine->autoAgreeEffect));
        if (effectInput)
            effectInput->value(std::to_string(mine->autoAgreeEffect));
    } else {
        SetWord(autoAgreeEffect, 19383038);
        if (effectInput)
            effectInput->value("");
    }
    isChange = false;  // filling the input is no edit
    if (membersTemplate)
        membersTemplate->SetActive(false);
    if (grid) {
        // Rows already being destroyed are skipped, and the rest are gathered before the first is
        // destroyed, so that the list being walked does not change.
        std::vector<Engine::SceneObject*> rows;
        for (const auto& child : grid->children())
            if (child->GetComponent<ServerGuildMembersManageTemplate>() && !child->destroying())
                rows.push_back(child.get());
        for (Engine::SceneObject* row : rows) Engine::SceneObject::DestroyImmediate(row);
    }
    if (grid && membersTemplate && p)
        for (const auto& a : p->applyInfoList) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(membersTemplate.get(), grid.get());
            row->SetActive(true);
            if (auto* t = row->GetComponent<ServerGuildMembersManageTemplate>())
                t->SetData(a);
        }
    RelayOut();
}

// The grid is laid out before the scroll view is reset, so the reset works with the new positions.
// Call it after rows were added or removed.
void ServerGuildManageView::RelayOut() {
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (scrollViewMembers)
        scrollViewMembers->ResetPosition();
}

// Leaves out rows that are being destroyed, as they may still be among the children.
size_t ServerGuildManageView::RowCount() const {
    size_t n = 0;
    if (grid)
        for (const auto& child : grid->children())
            n += child->GetComponent<ServerGuildMembersManageTemplate>() != nullptr && !child->destroying();
    return n;
}

// Called by the proxy with the answer to one application. The row is found by charID, and the
// notice is shown even if no row matches.
void ServerGuildManageView::refreshApplyList(uint64_t charID, bool isAgree) {
    if (grid)
        for (const auto& child : grid->children())
            if (auto* t = child->GetComponent<ServerGuildMembersManageTemplate>(); t && t->charID == charID) {
                Engine::SceneObject::DestroyImmediate(child.get());
                // Leaving the loop at once is required: the destroyed child belonged to the list
                // being walked, so the loop must not step on from it.
                break;
            }
    RelayOut();
    UI::Alert::FlyWordsB(Language::GetLanguageById(isAgree ? 19383069 : 19383070));
}

// Changes the tick and the local flag; nothing is sent until ClickClose.
void ServerGuildManageView::ClickAuto() {
    isAuto = !isAuto;
    if (autoAgree)
        autoAgree->SetActive(isAuto);
}

// Records that the input was touched, whatever its text is now. Start clears the flag after
// filling the input itself.
void ServerGuildManageView::EffectChange() {
    isChange = true;
}

// Passes 1 for agreement, where ClickAllDismiss passes 2 for refusal. HasRoom tests for one free
// place, not for as many as there are applications.
void ServerGuildManageView::ClickAllAgree() {
    if (!ServerGuildMembersManageTemplate::HasRoom())
        return;
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_ManageApplyAll(1);
}

void ServerGuildManageView::ClickAllDismiss() {
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_ManageApplyAll(2);
}

// Compares the guild's setting with the screen. Switch off: {false, 0} if the guild had it on,
// otherwise nothing. Switch on: with the input edited to "5000" the result is {true, 5000};
// unedited, or with text such as "abc", it is nothing, whatever guildAuto is.
std::optional<ServerGuildManageView::AutoAgreeChange> ServerGuildManageView::ChangeOnClose(
    bool guildAuto, bool isAuto, bool isChange, std::string_view input) {
    if (!isAuto)
        return guildAuto ? std::optional<AutoAgreeChange>(AutoAgreeChange{false, 0}) : std::nullopt;
    // Turning the agreement on takes effect only together with an edited minimum power.
    const std::optional<uint64_t> typed = isChange ? ReadNumber(input) : std::nullopt;
    return typed ? std::optional<AutoAgreeChange>(AutoAgreeChange{true, *typed}) : std::nullopt;
}

// Sends the changed setting first and then starts the closing animation, while the input can still
// be read. Without a guild record it just closes.
void ServerGuildManageView::ClickClose() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    const auto* mine = p ? p->myServerGuildInfo.get() : nullptr;
    if (mine) {
        const auto change = ChangeOnClose(mine->autoAgree, isAuto, isChange,
                                          effectInput ? effectInput->value() : std::string());
        if (change)
            if (ServerGuildController* c = ServerGuildController::Instance())
                c->SendMsg_SetAutoAgree(change->on, change->effect);
    }
    UI::UIUtil::PlayCloseViewAni(m_goCore.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

// Does the actual closing. It is also subscribed to beRemovedDelegate, and on that path the screen
// goes without the automatic agreement being sent.
void ServerGuildManageView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::ServerGuild::View
