#pragma once

#include <functional>
#include <vector>

namespace sp::DaneRoczne {

/// The years that the firm holds anything of (documents, orders, offers, advances), the accounting year and today's,
/// from the earliest. Every choice of a year offers these.
std::vector<int> DostepneLata();

/// Asks in which accounting year a new document is to be made: the dialog "Wybór roku" with the drop-down "Rok", "OK"
/// and "Anuluj". It offers the present accounting year, which is preset, and the later ones. It returns at once;
/// after "OK" the callback runs with the dialog gone.
void WybierzRok(std::function<void(int year)> chosen);

}  // namespace sp::DaneRoczne
