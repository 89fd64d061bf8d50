#pragma once

#include <QString>
#include <vector>

namespace sample_registry {

// One of the country's 24 provinces with the two numberings the app uses for it.
struct Province {
    QString name;
    QString filterCode;  // the `provincia` code of the listing filters
    int ministryCode;    // the number of its ministry in the ministries search
    double latitude;     // rough centre of its populated area
    double longitude;
    double spread;  // degrees around the centre within which its places are put
};

// The provinces in the order of the ministries search, so index + 1 is the ministry code.
const std::vector<Province>& provinces();

// Index into provinces() of the province with that filter code, or -1.
int provinceIndexByFilterCode(const QString& code);

}  // namespace sample_registry
