#include "social/mail/MailBtnView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "social/mail/MailInfo.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Mail::View {

using GameBase::Language::Language;

std::string MailBtnView::TimeText(uint32_t createTime) {
    const std::tm t = UI::TimeUtil::FormatTime(createTime, true);
    return std::to_string(t.tm_year + 1900) + "-" + std::to_string(t.tm_mon + 1) + "-" +
           std::to_string(t.tm_mday) + " " + std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min);
}

void MailBtnView::SetTempletValue(std::shared_ptr<Model::MailInfo> mail) {
    info = std::move(mail);
    if (!info)
        return;
    Engine::UIBinder parts(gameObject());
    if (auto* l = parts.TryGet<Engine::UILabel>("operBtn/Label"))
        l->text(Language::GetLanguageById(WordOper));
    UpdateStat();
    Engine::SceneObject* iconRoot = gameObject()->Find("iconRoot");
    if (!bigView && iconRoot)
        bigView = UI::GameResUtil::GetBaseResBigView(iconRoot, true);
    if (UI::GameResBigView* icon = bigView.get()) {
        if (info->HasAttachments()) {
            icon->GameResData(info->gameResDataList.front());
        } else {
            // "atlas:sprite:quality"; anything else leaves the icon as it is.
            const std::string& setting = Game::GameData::GetGameData().emaliIcon;
            std::vector<std::string> parts3;
            size_t start = 0;
            for (size_t at; (at = setting.find(':', start)) != std::string::npos; start = at + 1)
                parts3.push_back(setting.substr(start, at - start));
            parts3.push_back(setting.substr(start));
            uint32_t quality = 0;
            if (parts3.size() == 3) {
                try {
                    quality = static_cast<uint32_t>(std::stoul(parts3[2]));
                    icon->SetResInfo(quality, parts3[0], parts3[1]);
                } catch (const std::exception&) {
                }
            }
        }
    }
    if (auto* l = parts.TryGet<Engine::UILabel>("title"))
        l->text(info->title);
    if (auto* l = parts.TryGet<Engine::UILabel>("from"))
        l->text(info->from);
    if (auto* l = parts.TryGet<Engine::UILabel>("time"))
        l->text(TimeText(info->createTime));
    mailGUID = info->mailId;
    SetUnReadFlag(info->isRead);
}

void MailBtnView::UpdateStat() {
    if (!info)
        return;
    if (Engine::SceneObject* oper = gameObject()->Find("operBtn"))
        oper->SetActive(info->isRead);
    if (Engine::SceneObject* stat = gameObject()->Find("stat")) {
        stat->SetActive(!info->isRead);
        if (auto* l = stat->GetComponent<Engine::UILabel>())
            l->text(Language::GetLanguageById(info->HasAttachments() ? WordHasAttachment : WordNoAttachment));
    }
}

void MailBtnView::SetUnReadFlag(bool isRead) {
    if (Engine::SceneObject* mark = gameObject()->Find("newMail"))
        mark->SetActive(!isRead);
}

}  // namespace Zel::Mail::View
