/*
 * Keeps each account's guide step by platform user id, hands it out in the character message and
 * replaces it when a progress request carries a new one. Configure fills the maps and has to run
 * first, since the other methods only look up what it stored or what later requests added.
 * ProgressOf is the single place that decides an account's step, so the character message and the
 * progress answer agree. Login notices are a separate path: they depend on the character's level
 * and a flag that marks them as sent.
 */
#include "devserver/features/GuideFeature.h"

#include <stdexcept>

#include "devserver/DevServer.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/storage.pb.h"

namespace Zel::DevServer {

namespace P = Zel::Protocol;

// Everything is cleared first, so a second call starts from the new data alone and the notices may
// be sent again. The defaults for prepared accounts are written before the "guide" object is
// looked at, so they hold even when that key is absent.
void GuideFeature::Configure(const nlohmann::json& data) {
    m_newAccount = 0;
    m_progress.clear();
    m_leavePoint.clear();
    m_notices.clear();
    // The prepared accounts play on past the guide unless the data says otherwise.
    if (data.contains("accounts") && data.at("accounts").is_object())
        for (const auto& [uid, character] : data.at("accounts").items()) m_progress[uid] = kDone;
    if (!data.contains("guide"))
        return;
    const nlohmann::json& c = data.at("guide");
    if (!c.is_object())
        throw std::runtime_error("guide: wants an object");
    if (c.contains("newAccount"))
        m_newAccount = DataNumber(c.at("newAccount"), "guide", "newAccount");
    if (c.contains("accounts")) {
        if (!c.at("accounts").is_object())
            throw std::runtime_error("guide: accounts wants an object");
        // This runs after the defaults above, so a uid listed in both places ends with the value
        // given here instead of kDone.
        for (const auto& [uid, progress] : c.at("accounts").items())
            m_progress[uid] = DataNumber(progress, "guide", "progress of " + uid);
    }
    if (c.contains("notices")) {
        if (!c.at("notices").is_object())
            throw std::runtime_error("guide: notices wants an object");
        for (const auto& [uid, levels] : c.at("notices").items()) {
            if (!levels.is_object())
                throw std::runtime_error("guide: notices of " + uid + " wants an object");
            Notices& n = m_notices[uid];
            if (levels.contains("firstWeapon"))
                n.firstWeapon = DataNumber(levels.at("firstWeapon"), "guide", "firstWeapon of " + uid);
            if (levels.contains("heroGift"))
                n.heroGift = DataNumber(levels.at("heroGift"), "guide", "heroGift of " + uid);
        }
    }
}

void GuideFeature::AddToLoginBundle(const DevAccount& account, const Reply& reply) {
    auto it = m_notices.find(account.uid);
    // One flag covers both notices. With heroGift 5 and firstWeapon 3, a level 5 character gets
    // both in the same login. While the level is too low for either, the flag stays false and the
    // next login checks again.
    if (it == m_notices.end() || it->second.sent || !account.hasCharacter)
        return;
    Notices& n = it->second;
    const uint32_t level = account.character.level;
    if (n.heroGift != 0 && level >= n.heroGift) {
        P::LOBBY2CLIENT_NewHandProgress_NTF gift;
        gift.set_type(P::ENewHandProgressType_TwoHeroItem);
        reply(GameFrame(P::LOBBY2CLIENT_NEWHANDPROGRESS_RET, gift));
        n.sent = true;
        if (event)
            event("guide: hero gift notice to " + account.uid);
    }
    if (n.firstWeapon != 0 && level >= n.firstWeapon) {
        P::LOBBY2CLIENT_GetFirstWeapon_Ntf weapon;
        weapon.set_id(0);
        reply(GameFrame(P::LOBBY2CLIENT_GETFIRSTWEAPON_NTF, weapon));
        n.sent = true;
        if (event)
            event("guide: first weapon notice to " + account.uid);
    }
}

// An account without an entry is one created in the run, so it gets the configured starting step.
// The lookup adds no entry.
uint32_t GuideFeature::ProgressOf(const DevAccount& account) const {
    auto it = m_progress.find(account.uid);
    return it == m_progress.end() ? m_newAccount : it->second;
}

void GuideFeature::AddToCharInfo(const DevAccount& account, P::LOBBY2CLIENT_CharInfo& info) {
    info.set_newprogress(ProgressOf(account));
}

bool GuideFeature::OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) {
    if (frame.id != P::CLIENT2LOBBY_PROGRESS_REQ)
        return false;
    P::CLIENT2LOBBYProgressReq req;
    if (!Read(req, frame, "guide: unreadable progress request"))
        return true;
    // The two fields are stored independently, so a request with only one of them leaves the
    // other's stored value as it was.
    if (req.has_newprogress()) {
        m_progress[account.uid] = req.newprogress();
        if (event)
            event("guide: progress " + std::to_string(req.newprogress()) + " of " + account.uid);
    }
    if (req.has_leavepoint()) {
        m_leavePoint[account.uid] = req.leavepoint();
        if (event)
            event("guide: leave point " + std::to_string(req.leavepoint()) + " of " + account.uid);
    }
    P::LOBBY2CLIENTProgressRet answer;
    answer.set_ret(0);
    // This value is only echoed back. The leave point and the new progress are read from the maps
    // after the update, so the answer shows what is now stored.
    answer.set_progress(req.progress());
    auto leave = m_leavePoint.find(account.uid);
    answer.set_leavepoint(leave == m_leavePoint.end() ? 0 : leave->second);
    answer.set_newprogress(ProgressOf(account));
    reply(GameFrame(P::LOBBY2CLIENT_PROGRESS_RET, answer));
    return true;
}

}  // namespace Zel::DevServer
