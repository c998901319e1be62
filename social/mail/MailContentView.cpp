/*
 * Shows one mail in full: sender, subject, and a scrolling table with a text section, a resource
 * section and an item section. MailContentView::SetInfo rebuilds the table from hidden templates
 * each time, and each section's own SetInfo picks its share of the content. Both attachment
 * sections get the same list and filter it by type, so an entry of a type that neither accepts is
 * not shown. Opening an unread mail without attachments also reports it as read to the controller.
 */
#include "social/mail/MailContentView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "social/mail/MailController.h"
#include "social/mail/MailInfo.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSmallView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Mail::View {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {
// Looks a part up on first use and again on later calls for as long as it is missing, unlike
// MailContentView::Bind, which searches once.
template <class Part>
void BindOnce(Engine::Ref<Part>& part, Engine::SceneObject* root, const char* path) {
    if (!part)
        part = Engine::UIBinder(root).TryGet<Part>(path);
}

void SetText(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void MailContentTitleTemplate::SetInfo(const std::string& text) {
    BindOnce(title, gameObject(), "title");
    SetText(title, text);
}

void MailContentResTemplate::SetInfo(const std::vector<Game::GameResData>& list) {
    // An empty list returns before the grid is touched, so the section stays as its template has
    // it.
    if (list.empty())
        return;
    BindOnce(grid, gameObject(), "grid");
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    m_shown = 0;
    for (const Game::GameResData& res : list) {
        // Plain resources only; items, equipment, heroes and seeds are left to
        // MailContentItemTemplate.
        if (res.eGameResType != EGameResType::RES)
            continue;
        UI::GameResSmallView* icon = UI::GameResUtil::GetGameResSmallView(grid->gameObject());
        if (!icon)
            continue;
        icon->gameObject()->localPosition({0, 0, 0});
        icon->gameObject()->localScale({0.7f, 0.7f, 0.7f});
        icon->GameResData(res);
        icon->SetLabelColor(Engine::Color(0, 0, 0, 1));
        icon->ShowName(false);
        if (icon->countLabel)
            icon->countLabel->text("x" + std::to_string(res.count));
        // Counts the icons really made, not the entries of the list: two resources and one item
        // give 2 here.
        ++m_shown;
    }
    grid->Reposition();
}

void MailContentItemTemplate::SetInfo(const std::vector<Game::GameResData>& list) {
    if (list.empty())
        return;
    BindOnce(grid, gameObject(), "grid");
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    m_shown = 0;
    for (const Game::GameResData& res : list) {
        const EGameResType t = res.eGameResType;
        // The counterpart of the filter in MailContentResTemplate. A new type must be accepted by
        // one of the two, or its attachments stay invisible in the mail.
        if (t != EGameResType::ITEM && t != EGameResType::EQUIP && t != EGameResType::HERO &&
            t != EGameResType::Seed)
            continue;
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(grid->gameObject());
        if (!icon)
            continue;
        icon->isShowCount = true;
        icon->isShowName = true;
        icon->isEnabledCollider = true;
        icon->isShowTip = true;
        icon->Scale(70);
        icon->GameResData(res);
        ++m_shown;
    }
    // Laid out once after the loop, when all the icons are in the grid.
    grid->Reposition();
}

void MailContentView::Awake() {
    Bind();
}

void MailContentView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder parts(gameObject());
    table = parts.TryGet<Engine::UITable>("scrollView/table");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    titleTemplate = parts.TryGet<MailContentTitleTemplate>("titleTemplate");
    resTemplate = parts.TryGet<MailContentResTemplate>("resTemplate");
    itemTemplate = parts.TryGet<MailContentItemTemplate>("itemTemplate");
    addresserTitle = parts.TryGet<Engine::UILabel>("addresserTitle");
    mailThemeTitle = parts.TryGet<Engine::UILabel>("mailThemeTitle");
    addresser = parts.TryGet<Engine::UILabel>("addresser");
    mailTheme = parts.TryGet<Engine::UILabel>("mailTheme");
    // Holds the label inside the button, not the button itself; UpdateButtonStat changes its
    // wording.
    btnGet = parts.TryGet<Engine::UILabel>("btnGet/Label");
}

void MailContentView::SetInfo(std::shared_ptr<Model::MailInfo> mail) {
    // A null mail is ignored and the one on display stays, info included.
    if (!mail)
        return;
    Bind();
    info = std::move(mail);
    SetText(addresserTitle, Language::GetLanguageById(WordFrom));
    SetText(mailThemeTitle, Language::GetLanguageById(WordSubject));
    // Needs info to be set already, since the wording depends on the new mail.
    UpdateButtonStat();
    SetText(mailTheme, info->title);
    SetText(addresser, info->from);
    if (table) {
        Engine::SceneObject* under = table->gameObject();
        // The sections of the mail shown before are removed, as the copies below are added anew on
        // each call.
        UI::TransformUtil::ClearChildren(under, true);
        // Each section is a shown copy of its template that takes touches.
        auto section = [&](const Engine::Component* tpl) -> Engine::SceneObject* {
            if (!tpl)
                return nullptr;
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(tpl->gameObject(), under);
            copy->SetActive(true);
            // Added only when the template brings none, so a copy never gets a second collider
            // here.
            if (!copy->GetComponent<Engine::UIBoxCollider>())
                copy->AddComponent<Engine::UIBoxCollider>();
            return copy;
        };
        std::string body = info->content;
        // Drops leading white space from a copy, so info->content stays unchanged; a body of
        // spaces alone becomes empty. The unsigned char matters: isspace is undefined for negative
        // values, which bytes of non-ASCII text can have where char is signed.
        body.erase(body.begin(),
                   std::find_if(body.begin(), body.end(), [](unsigned char c) { return !std::isspace(c); }));
        if (Engine::SceneObject* s = section(titleTemplate.get()))
            if (auto* t = s->GetComponent<MailContentTitleTemplate>())
                t->SetInfo(body);
        // The resource section is copied even when the mail has no attachments; its SetInfo then
        // returns at once.
        if (Engine::SceneObject* s = section(resTemplate.get()))
            if (auto* t = s->GetComponent<MailContentResTemplate>())
                t->SetInfo(info->gameResDataList);
        if (Engine::SceneObject* s = section(itemTemplate.get()))
            if (auto* t = s->GetComponent<MailContentItemTemplate>())
                t->SetInfo(info->gameResDataList);
        // Done after the sections are filled, because their content decides how much room they
        // take.
        table->Reposition();
    }
    if (scrollView)
        scrollView->ResetPosition();
    // A mail with nothing to take is read by opening it.
    if (!info->isRead && !info->HasAttachments())
        if (auto* c = Controller::MailController::Instance())
            c->SendMsg_C2S_ReadMail(info->mailId);
}

void MailContentView::UpdateButtonStat() {
    if (!info)
        return;
    Bind();
    // Take is offered only while there is something left to take: an unread mail with attachments.
    // A read mail, or one without attachments, offers delete, even when it is still unread.
    SetText(btnGet,
            Language::GetLanguageById(info->HasAttachments() && !info->isRead ? WordTake : WordDelete));
}

}  // namespace Zel::Mail::View
