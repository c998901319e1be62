/*
 * Runs a text edit panel whose type decides where a submitted text goes. A caller fills it through
 * SetType or SetServerGuildType; both bind the widgets, store the type and end in ShowPanel.
 * ClickSubmit hands the text to a hook for types 3 and 4 and to GuildController for the others,
 * and leaves the panel open. It hides when a success event arrives, on close or on destruction,
 * and _following keeps the event subscriptions paired between showing and hiding.
 */
#include "social/guild/GuildModifyText.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "social/guild/GuildController.h"
#include "ui/UIMgr.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::Guild::View {

using Controller::GuildController;
using GameBase::MDebug;
using GameBase::Language::Language;

// These are per thread: a hook installed on one thread is empty on another, and the event reaches
// only panels subscribed on the thread that raises it.
thread_local std::function<void(uint32_t, const std::string&)> GuildModifyText::sendServerGuildNotice;
thread_local std::function<void(const std::string&)> GuildModifyText::sendFarmBoard;
thread_local Engine::Event<> GuildModifyText::textSavedElsewhere;

void GuildModifyText::Awake() {
    Bind();
    RegisterMessage("ClickSubmit", [this](const Engine::MessageArg&) { ClickSubmit(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("ClickTag", [this](const Engine::MessageArg& arg) {
        // get_if gives null when the message carries no int. No number or 0 means the first tab,
        // any other number the second.
        const int* which = std::get_if<int>(&arg);
        ClickTag(!which || *which == 0);
    });
}

void GuildModifyText::Bind() {
    // Awake, both fill methods and ClickTag all call this; whichever comes first does the lookup
    // and the rest return here.
    if (_bound)
        return;
    _bound = true;
    Engine::UIBinder parts(gameObject());
    lbTitle = parts.TryGet<Engine::UILabel>("lbTitle");
    lbConfirm = parts.TryGet<Engine::UILabel>("btnSubmit/Label");
    lbInside = parts.TryGet<Engine::UILabel>("tab0/Label");
    lbOutSide = parts.TryGet<Engine::UILabel>("tab1/Label");
    toggleList = {parts.TryGet<Engine::UIToggle>("tab0"), parts.TryGet<Engine::UIToggle>("tab1")};
    input = parts.TryGet<Engine::UIInput>("insideObj/input");
    outsideInput = parts.TryGet<Engine::UIInput>("outsideObj/input");
    if (Engine::SceneObject* o = gameObject()->Find("insideObj"))
        insideObj = o;
    if (Engine::SceneObject* o = gameObject()->Find("outsideObj"))
        outsideObj = o;
    if (Engine::SceneObject* o = gameObject()->Find("tab1"))
        secondTab = o;
}

// Takes the handlers off both events, so that neither is left pointing at a destroyed panel.
void GuildModifyText::OnDestroy() {
    HidePanel();
}

bool GuildModifyText::Shown() const {
    return gameObject() && gameObject()->activeSelf();
}

void GuildModifyText::SetType(uint32_t type, const std::string& text) {
    Bind();
    if (lbConfirm)
        lbConfirm->text(Language::GetLanguageById(14409929));
    _type = type;
    // A type outside 1 to 3 gives 0, and the title label then keeps the text it has.
    const uint32_t title = type == 1 ? 14401110 : type == 2 ? 14401111 : type == 3 ? 18010001 : 0;
    if (lbTitle && title)
        lbTitle->text(Language::GetLanguageById(title));
    if (input)
        input->value(text);
    ShowPanel();
}

// A right of 2 edits both notices, 0 the inner one only, anything else the outer one only. With a
// single notice its text goes into the first input whichever it is: right 1 puts the outer text
// there and names the first tab after it. ClickSubmit relies on the same mapping.
void GuildModifyText::SetServerGuildType(const std::string& inner, const std::string& outer, uint32_t right) {
    Bind();
    _type = 4;
    _right = right;
    if (lbConfirm)
        lbConfirm->text(Language::GetLanguageById(19383045));
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(19383022));
    if (right == 2) {
        if (lbInside)
            lbInside->text(Language::GetLanguageById(19383046));
        if (lbOutSide)
            lbOutSide->text(Language::GetLanguageById(19383047));
        isInside = true;
        if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
            // Read once before the loop, so that both tabs are sure to get the same group number.
            const int32_t group = ui->ToggleGroupIndex();
            for (const auto& tab : toggleList)
                if (tab)
                    tab->group = group;
        }
        if (input)
            input->value(inner);
        if (outsideInput)
            outsideInput->value(outer);
    } else {
        if (lbInside)
            lbInside->text(Language::GetLanguageById(right == 0 ? 19383046 : 19383047));
        if (input)
            input->value(right == 0 ? inner : outer);
    }
    // The tabs are hidden in the layout: the first names the notice on show, the second is there only when
    // both can be edited, and the editing starts on the first.
    Engine::UIToggle* first = toggleList.empty() ? nullptr : toggleList[0].get();
    if (first)
        first->gameObject()->SetActive(true);
    if (secondTab)
        secondTab->SetActive(right == 2);
    if (right == 2 && first)
        first->value(true);
    // Called directly so that the first page and isInside are reset even when the toggle is absent
    // or was already on.
    ClickTag(true);
    ShowPanel();
}

void GuildModifyText::ClickTag(bool first) {
    Bind();
    if (insideObj)
        insideObj->SetActive(first);
    if (outsideObj)
        outsideObj->SetActive(!first);
    isInside = first;
}

void GuildModifyText::ClickSubmit() {
    const std::string text = input ? input->value() : std::string();
    if (_type == 4) {
        // With both notices editable the open tab picks the kind and the input; with one, _right
        // picks the kind and the first input holds the text. Right 1 sends the first input as kind
        // 1; right 2 on the second tab sends outsideInput, also as kind 1; right 2 on the first
        // tab sends the first input as kind 0.
        const bool inner = _right == 2 ? isInside : _right == 0;
        const std::string sent = _right == 2 && !isInside && outsideInput ? outsideInput->value() : text;
        if (sendServerGuildNotice) {
            sendServerGuildNotice(inner ? 0 : 1, sent);
            return;
        }
        // Without the hook nothing is sent and the panel stays open; the log gets the kind and the
        // byte count, not the text.
        MDebug::Log("guild: cross-server notice " + std::to_string(inner ? 0 : 1) + " not sent (" +
                    std::to_string(sent.size()) + " bytes)");
        return;
    }
    if (_type == 3) {
        if (sendFarmBoard)
            sendFarmBoard(text);
        else
            MDebug::Log("guild: farm board text not sent");
        return;
    }
    // Every type other than 3 and 4 ends here and is passed on unchanged.
    if (GuildController* guild = GuildController::Instance())
        guild->SendUpdateMessageRequest(_type, text);
}

void GuildModifyText::ClickClose() {
    HidePanel();
}

void GuildModifyText::ShowPanel() {
    gameObject()->SetActive(true);
    // Filling a panel that is already shown comes through here again; the flag keeps it to one
    // subscription, which the one removal in HidePanel matches.
    if (!_following) {
        if (GuildController* guild = GuildController::Instance())
            guild->modifiedGuildTextSuccessHandler.Add(this, &GuildModifyText::OnSuccess);
        textSavedElsewhere.Add(this, &GuildModifyText::OnSuccess);
        _following = true;
    }
    UI::KeyboardMover::Do(gameObject());
}

void GuildModifyText::HidePanel() {
    // Repeated calls are harmless to the events: the second finds the flag false and only switches
    // the object off.
    if (_following) {
        if (GuildController* guild = GuildController::Instance())
            guild->modifiedGuildTextSuccessHandler.Remove(this, &GuildModifyText::OnSuccess);
        textSavedElsewhere.Remove(this, &GuildModifyText::OnSuccess);
    }
    _following = false;
    if (gameObject())
        gameObject()->SetActive(false);
}

// The event does not say which text was saved, so any success closes the panel.
void GuildModifyText::OnSuccess() {
    HidePanel();
}

}  // namespace Zel::Guild::View
