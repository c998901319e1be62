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
void Relayout(Engine::SceneObject* grid) {
    if (auto* g = grid ? grid->GetComponent<Engine::UIGrid>() : nullptr)
        g->Reposition();
}
}  // namespace

void MailContentTitleTemplate::SetInfo(const std::string& text) {
    if (auto* l = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("title"))
        l->text(text);
}

void MailContentResTemplate::SetInfo(const std::vector<Game::GameResData>& list) {
    if (list.empty())
        return;
    Engine::SceneObject* grid = gameObject()->Find("grid");
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid, true);
    m_shown = 0;
    for (const Game::GameResData& res : list) {
        if (res.eGameResType != EGameResType::RES)
            continue;
        UI::GameResSmallView* icon = UI::GameResUtil::GetGameResSmallView(grid);
        if (!icon)
            continue;
        icon->gameObject()->localPosition({0, 0, 0});
        icon->gameObject()->localScale({0.7f, 0.7f, 0.7f});
        icon->GameResData(res);
        icon->SetLabelColor(Engine::Color(0, 0, 0, 1));
        icon->ShowName(false);
        if (icon->countLabel)
            icon->countLabel->text("x" + std::to_string(res.count));
        ++m_shown;
    }
    Relayout(grid);
}

void MailContentItemTemplate::SetInfo(const std::vector<Game::GameResData>& list) {
    if (list.empty())
        return;
    Engine::SceneObject* grid = gameObject()->Find("grid");
    if (!grid)
        return;
    UI::TransformUtil::ClearChildren(grid, true);
    m_shown = 0;
    for (const Game::GameResData& res : list) {
        const EGameResType t = res.eGameResType;
        if (t != EGameResType::ITEM && t != EGameResType::EQUIP && t != EGameResType::HERO &&
            t != EGameResType::Seed)
            continue;
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(grid);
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
    Relayout(grid);
}

void MailContentView::SetInfo(std::shared_ptr<Model::MailInfo> mail) {
    if (!mail)
        return;
    info = std::move(mail);
    Engine::UIBinder parts(gameObject());
    auto text = [&](const char* path, const std::string& t) {
        if (auto* l = parts.TryGet<Engine::UILabel>(path))
            l->text(t);
    };
    text("addresserTitle", Language::GetLanguageById(WordFrom));
    text("mailThemeTitle", Language::GetLanguageById(WordSubject));
    UpdateButtonStat();
    text("mailTheme", info->title);
    text("addresser", info->from);
    Engine::SceneObject* table = gameObject()->Find("scrollView/table");
    if (table) {
        UI::TransformUtil::ClearChildren(table, true);
        auto section = [&](const char* name) -> Engine::SceneObject* {
            Engine::SceneObject* tpl = gameObject()->Find(name);
            if (!tpl)
                return nullptr;
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(tpl, table);
            copy->SetActive(true);
            if (!copy->GetComponent<Engine::UIBoxCollider>())
                copy->AddComponent<Engine::UIBoxCollider>();
            return copy;
        };
        std::string body = info->content;
        body.erase(body.begin(),
                   std::find_if(body.begin(), body.end(), [](unsigned char c) { return !std::isspace(c); }));
        if (Engine::SceneObject* s = section("titleTemplate"))
            if (auto* t = s->GetComponent<MailContentTitleTemplate>())
                t->SetInfo(body);
        if (Engine::SceneObject* s = section("resTemplate"))
            if (auto* t = s->GetComponent<MailContentResTemplate>())
                t->SetInfo(info->gameResDataList);
        if (Engine::SceneObject* s = section("itemTemplate"))
            if (auto* t = s->GetComponent<MailContentItemTemplate>())
                t->SetInfo(info->gameResDataList);
        if (auto* tab = table->GetComponent<Engine::UITable>())
            tab->Reposition();
    }
    if (auto* scroll = parts.TryGet<Engine::UIScrollView>("scrollView"))
        scroll->ResetPosition();
    // A mail with nothing to take is read by opening it.
    if (!info->isRead && !info->HasAttachments())
        if (auto* c = Controller::MailController::Instance())
            c->SendMsg_C2S_ReadMail(info->mailId);
}

void MailContentView::UpdateButtonStat() {
    if (!info)
        return;
    if (auto* l = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("btnGet/Label"))
        l->text(Language::GetLanguageById(info->HasAttachments() && !info->isRead ? WordTake : WordDelete));
}

}  // namespace Zel::Mail::View
