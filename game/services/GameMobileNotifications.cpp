/*
 * Quitting walks a fixed list of days and hands each one to a per-day hook.
 */
#include "game/services/GameMobileNotifications.h"

const std::vector<int>& GameMobileNotifications::BackDays() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<int> days{1, 2, 4, 6, 8, 10, 12, 15, 18, 22, 26, 30};
    return days;
}

void GameMobileNotifications::RegisterNotifi() {}

void GameMobileNotifications::NotificationBack() {
    for (int day : BackDays()) SupportNotificationBack(day);
}

void GameMobileNotifications::SupportNotificationBack(int) {}

void GameMobileNotifications::NotifacationSpin(std::chrono::seconds) {}

void GameMobileNotifications::OnApplicationQuit() {
    NotificationBack();
    [[maybe_unused]] const std::chrono::seconds spin{SPIN_DELAY_SECONDS};
}
