#pragma once
// Where the lobby's banners and banner popups lead that is not a screen: the
// event popup at a chosen page.
//
// Decided: the event popup (p_event) is opened with the page's
// AttendanceEventRecord::EventID as its opening data; a popup that cannot
// be made is logged and nothing opens.
#include "data/records/EventRecords.h"

void OpenEventPopupPage(Duskwarden::Model::AttendanceEventRecord::EventID eventId);
