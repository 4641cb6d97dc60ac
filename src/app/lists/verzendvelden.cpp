// The fields of the upload and the e-mail.
#include "verzendvelden.h"

#include "app/records/algemeen.h"

namespace club {

WebsiteVelden UploadVoorstel(const TAlgemeen& a, const QString& naam)
{
    WebsiteVelden v;
    v.Gebruiker = a.Gebruiker;
    v.Wachtwoord = a.Wachtwoord;
    v.Bestandsnaam = naam;
    v.Host = a.WebsiteURL;
    v.Directory = a.ServerDir;
    return v;
}

EmailVelden EmailVoorstel(const TAlgemeen& a, const QString& naam)
{
    EmailVelden v;
    v.Naar = a.EmailAdressen;
    v.Afzender = a.EigenEmail;
    v.Bestandsnaam = naam;
    return v;
}

// No table: the fields go out with the file, and their defaults are the general settings'. Texts without a
// length: an address list or a folder is as long as it needs.
template <>
const FieldTable<WebsiteVelden>& fieldsOf<WebsiteVelden>()
{
    static const FieldTable<WebsiteVelden> tabel{
        QString(),
        {},
        {
            TM_FIELD(WebsiteVelden, Gebruiker),
            TM_FIELD(WebsiteVelden, Wachtwoord),
            TM_FIELD(WebsiteVelden, Bestandsnaam),
            TM_FIELD(WebsiteVelden, Host),
            TM_FIELD(WebsiteVelden, Directory),
        },
    };
    return tabel;
}

template <>
const FieldTable<EmailVelden>& fieldsOf<EmailVelden>()
{
    static const FieldTable<EmailVelden> tabel{
        QString(),
        {},
        {
            TM_FIELD(EmailVelden, Naar),
            TM_FIELD(EmailVelden, CC),
            TM_FIELD(EmailVelden, Afzender),
            TM_FIELD(EmailVelden, Onderwerp),
            TM_FIELD(EmailVelden, Bestandsnaam),
            TM_FIELD(EmailVelden, Bericht),
        },
    };
    return tabel;
}

} // namespace club
