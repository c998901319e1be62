/*
 * Fills one row of the mail list from a shared MailInfo. SetTempletValue stores the mail, binds
 * the row's parts if needed, and writes texts, icon and read state; UpdateStat and SetUnReadFlag
 * can later refresh the read state alone. The row keeps a share in the mail, so UpdateStat reads
 * the current isRead of that object, while SetUnReadFlag goes by its argument.
 */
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

// tm_year counts from 1900 and tm_mon from 0, hence the additions. Numbers are not padded: 5 March
// 2024, 09:07 becomes "2024-3-5 9:7".
std::string MailBtnView::TimeText(uint32_t createTime) {
    const std::tm t = UI::TimeUtil::FormatTime(createTime, true);
    return std::to_string(t.tm_year + 1900) + "-" + std::to_string(t.tm_mon + 1) + "-" +
           std::to_string(t.tm_mday) + " " + std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min);
}

void MailBtnView::Awake() {
    Bind();
}

// A row may be filled under a hidden list, before it wakes: it finds its parts on first use.
void MailBtnView::Bind() {
    if (m_bound)
        return;
    // Set before the lookups, so a part that isn't found stays empty and each use has to test it.
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_lbMailTitle = parts.TryGet<Engine::UILabel>("title");
    m_lbMailFrom = parts.TryGet<Engine::UILabel>("from");
    m_lbMailTime = parts.TryGet<Engine::UILabel>("time");
    m_spNewMail = gameObject()->Find("newMail");
    operBtn = gameObject()->Find("operBtn");
    lbOperBtn = parts.TryGet<Engine::UILabel>("operBtn/Label");
    lbStat = parts.TryGet<Engine::UILabel>("stat");
    iconRoot = gameObject()->Find("iconRoot");
}

void MailBtnView::SetTempletValue(std::shared_ptr<Model::MailInfo> mail) {
    info = std::move(mail);
    // A null mail clears info but leaves the texts and the icon as they were.
    if (!info)
        return;
    Bind();
    if (lbOperBtn)
        lbOperBtn->text(Language::GetLanguageById(WordOper));
    UpdateStat();
    // The icon view is made once and reused when the row is given another mail.
    if (!bigView && iconRoot)
        bigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (UI::GameResBigView* icon = bigView.get()) {
        if (info->HasAttachments()) {
            // Only the first attachment is pictured; HasAttachments guards the call to front().
            icon->GameResData(info->gameResDataList.front());
        } else {
            // "atlas:sprite:quality"; anything else leaves the icon as it is.
            const std::string& setting = Game::GameData::GetGameData().emaliIcon;
            std::vector<std::string> parts3;
            size_t start = 0;
            // Cuts at each colon; the piece after the last one is added below. "a:b:2" gives a, b
            // and 2, while "a:b" gives two pieces and is ignored.
            for (size_t at; (at = setting.find(':', start)) != std::string::npos; start = at + 1)
                parts3.push_back(setting.substr(start, at - start));
            parts3.push_back(setting.substr(start));
            uint32_t quality = 0;
            if (parts3.size() == 3) {
                try {
                    // Converted before SetResInfo is called: stoul throws on text that is no
                    // number or is too large, and the icon is then not touched.
                    quality = static_cast<uint32_t>(std::stoul(parts3[2]));
                    icon->SetResInfo(quality, parts3[0], parts3[1]);
                } catch (const std::exception&) {
                }
            }
        }
    }
    if (m_lbMailTitle)
        m_lbMailTitle->text(info->title);
    if (m_lbMailFrom)
        m_lbMailFrom->text(info->from);
    if (m_lbMailTime)
        m_lbMailTime->text(TimeText(info->createTime));
    mailGUID = info->mailId;
    SetUnReadFlag(info->isRead);
}

void MailBtnView::UpdateStat() {
    if (!info)
        return;
    Bind();
    // The button and the status text exclude each other: a read mail shows the button, an unread
    // one the status.
    if (operBtn)
        operBtn->SetActive(info->isRead);
    if (lbStat) {
        lbStat->gameObject()->SetActive(!info->isRead);
        lbStat->text(
            Language::GetLanguageById(info->HasAttachments() ? WordHasAttachment : WordNoAttachment));
    }
}

// Takes the read state, not the unread one: the marker shows when isRead is false.
void MailBtnView::SetUnReadFlag(bool isRead) {
    Bind();
    if (m_spNewMail)
        m_spNewMail->SetActive(!isRead);
}

}  // namespace Zel::Mail::View
