#pragma once
#include <chrono>
#include <vector>

#include "game/core/Singleton.h"

// The place reserved for local reminders. Nothing is registered, scheduled or shown yet; the identifiers
// and delays are kept so the hooks stay where the rest of the game expects them.
class GameMobileNotifications : public Singleton<GameMobileNotifications> {
  public:
    static constexpr const char* ID_NOTIFICATION_BACK = "id_nortification_back";
    static constexpr const char* ID_NOTIFICATION_SPIN = "id_nortification_spin";
    static constexpr int SPIN_DELAY_SECONDS = 1800;

    // Days after quitting, in order.
    static const std::vector<int>& BackDays();

    void RegisterNotifi();
    void NotificationBack();
    void SupportNotificationBack(int day);
    void NotifacationSpin(std::chrono::seconds timeSpan);

    void OnApplicationQuit() override;
};
