#include "economy/firstrecharge/FirstRechargeProxy.h"

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::FirstRecharge::Model {

thread_local FirstRechargeProxy* FirstRechargeProxy::instance = nullptr;

void FirstRechargeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "FirstRechargeProxy must be singleton");
}

void FirstRechargeProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void FirstRechargeProxy::SetFirstChargeInfo(const Protocol::LOBBY2CLIENTContinueChargeNtf& msg) {
    m_steps.clear();
    for (int i = 0; i < msg.conf_size(); ++i) m_steps[static_cast<uint32_t>(i + 1)] = msg.conf(i);
    m_current = msg.index();
    m_serverTime = msg.gettime();
    m_cd = msg.conf_size() > 0 ? msg.conf(0).cd() : 0;
    if (const Protocol::ClientContinueCharge* step = Current())
        m_cd = step->cd();
    UpdateFirstRechargeIcon.Invoke();
}

const Protocol::ClientContinueCharge* FirstRechargeProxy::Current() const {
    auto it = m_steps.find(m_current);
    return it == m_steps.end() ? nullptr : &it->second;
}

std::optional<std::vector<uint32_t>> FirstRechargeProxy::GetChargeStalls() const {
    const Protocol::ClientContinueCharge* step = Current();
    if (!step)
        return std::nullopt;
    return std::vector<uint32_t>(step->chargevalue().begin(), step->chargevalue().end());
}

uint32_t FirstRechargeProxy::GetSkillNameByIndex(uint32_t campPosition) const {
    const Protocol::ClientContinueCharge* step = Current();
    if (!step || campPosition >= static_cast<uint32_t>(step->skillindex_size()))
        return 0;
    return step->skillindex(static_cast<int>(campPosition));
}

std::optional<std::vector<Game::GameResData>> FirstRechargeProxy::GetRewardsByIndex(uint32_t campPosition,
                                                                                    uint32_t row) const {
    const Protocol::ClientContinueCharge* step = Current();
    if (!step)
        return std::nullopt;
    const google::protobuf::RepeatedPtrField<Protocol::SourceList>* camps[] = {
        &step->chargeprize(), &step->chargeprize2(), &step->chargeprize3(), &step->chargeprize4()};
    if (campPosition >= 4 || row >= static_cast<uint32_t>(camps[campPosition]->size()))
        return std::nullopt;
    return UI::GameResUtil::ParseGameResDataList(&camps[campPosition]->Get(static_cast<int>(row)).source());
}

std::string FirstRechargeProxy::GetTypeName() const {
    const Protocol::ClientContinueCharge* step = Current();
    return step && step->chargetype() == 2 ? GameBase::Language::Language::GetLanguageById(WordContinuedType)
                                           : std::string();
}

void FirstRechargeProxy::StartOpenNewFirst() {
    StartCoroutine(openNewFirst(), "openNewFirst");
}

Engine::Task FirstRechargeProxy::openNewFirst() {
    co_await Engine::NextFrame();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(NewFirstRechargeViewPath);
}

}  // namespace Zel::FirstRecharge::Model
