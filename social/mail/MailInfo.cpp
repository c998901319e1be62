/*
 * Builds a mail from the server's record: plain fields are copied, the three texts are localised,
 * and the attachments are converted in order. The body must be localised before its placeholders
 * are filled, because the pattern is found in the localised text.
 */
#include "social/mail/MailInfo.h"

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "protocol/proto/social.pb.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Mail::Model {

using GameBase::MDebug;

std::string MailInfo::Localised(const Protocol::LString& text) {
    // The lookup may throw. Catching it here keeps one malformed text from aborting the loop that
    // builds the whole mail list.
    try {
        return GameBase::Language::Language::GetLanguageFromI18N(text);
    } catch (const std::exception& e) {
        MDebug::LogWarning(std::string("mail: text shown as sent: ") + e.what());
        return text.str();
    }
}

MailInfo::MailInfo(const Protocol::ClientMailInfo& r)
    : mailId(r.instanceid()),
      mailCfgID(r.templateid()),
      mailType(static_cast<Game::EMailType>(r.mailtype())),
      createTime(r.createtime()),
      isRead(r.bread()) {
    title = Localised(r.subjectstr_l());
    content = Localised(r.contextstr_l());
    from = Localised(r.senderstr_l());
    if (r.context_sources_size() > 0) {
        // The search resumes after the inserted names, so a "{0}" inside a name is not expanded
        // again: a match at 10 with 5 bytes of names resumes at 15.
        const std::string names =
            GetContentSouresName({r.context_sources().begin(), r.context_sources().end()});
        // Every "{0}" of the pattern; the text has no other placeholders.
        for (size_t at = content.find("{0}"); at != std::string::npos;
             at = content.find("{0}", at + names.size()))
            content.replace(at, 3, names);
    }
    for (const Protocol::ClientSource& s : r.accessory()) gameResDataList.emplace_back(s);
}

std::string MailInfo::GetContentSouresName(const std::vector<Protocol::ClientSource>& sources) {
    std::string out;
    for (const Protocol::ClientSource& s : sources) {
        const Game::GameResData res(s);
        // Sources named Gold with count 5 and Gem with count 0 give "Goldx5、Gem、", with the last
        // separator kept.
        out += UI::GameResUtil::GetGameResName(res);
        if (res.count != 0)
            out += "x" + std::to_string(res.count);
        out += "\u3001";
    }
    return out;
}

// Counts are not added up: two matches of 10 and 20 give 10.
uint32_t MailInfo::GetResNumByBaseResType(uint32_t value) const {
    for (const Game::GameResData& res : gameResDataList)
        if (res.subId == value)
            return res.count;
    return 0;
}

}  // namespace Zel::Mail::Model
