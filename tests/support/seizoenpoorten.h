// The seasons' dialogs as the recording main windows of the tests answer them through their ports.
#pragma once

#include "platform/userinterface.h"
#include "seasons/poorten.h"

namespace club::test {

// The season choice (seizoenen::KopieerJaar) from a scripted answer: Yes moves the data, Cancel stands
// for a choice a failure ended, anything else makes a new season.
constexpr seizoenen::KopieerJaarKeuze SeizoenKeuze(Answer a)
{
    return a == Answer::Yes      ? seizoenen::KopieerJaarKeuze::Verplaatsen
           : a == Answer::Cancel ? seizoenen::KopieerJaarKeuze::Afgebroken
                                 : seizoenen::KopieerJaarKeuze::NieuwSeizoen;
}

} // namespace club::test
