#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

// The place kept for local reminders (come back, free spin ready). Nothing is scheduled here yet; the
// identifiers and delays are the data the reminders will use.
class GameMobileNotifications : public Singleton<GameMobileNotifications> {
public:
    static constexpr const char* ID_NOTIFICATION_BACK = "id_nortification_back";
    static constexpr const char* ID_NOTIFICATION_SPIN = "id_nortification_spin";
    static constexpr int SPIN_DELAY_SECONDS = 1800;

    static const std::vector<int>& BackDays();

    void RegisterNotifi() {}
    void NotificationBack();
    void SupportNotificationBack(int) {}
    void NotifacationSpin(std::chrono::seconds) {}

    void OnApplicationQuit() override;
};
