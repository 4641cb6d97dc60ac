// The fields of a file's way out, as the save-and-send dialog and the website dialog edit them: the
// upload's (user, password, name on the server, host, folder) and the e-mail's (to, blind copies,
// sender, subject, attachment's name, message), each described once, and what they start with.
#pragma once

#include "app/lists/bestandversturen.h"
#include "app/records/fields.h"
#include "app/state/veldinvoer.h"

namespace club {

class TAlgemeen;

// The upload and the e-mail as the general settings propose them; `naam` is the file's name on the
// server and the attachment's.
WebsiteVelden UploadVoorstel(const TAlgemeen& a, const QString& naam = {});
EmailVelden EmailVoorstel(const TAlgemeen& a, const QString& naam = {});

template <>
const FieldTable<WebsiteVelden>& fieldsOf<WebsiteVelden>();
template <>
const FieldTable<EmailVelden>& fieldsOf<EmailVelden>();

} // namespace club
