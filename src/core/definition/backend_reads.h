#pragma once
// The reads whose course differs by back-end system: the record of a form document and a
// page of search results. The libraries that read them implement one function per reader
// a profile can name; the profile of the document's or search's type then makes the call
// (readRecordOf, fetchSearchOf), so no caller branches on the system.
#include "definition/backend_profile.h"

namespace plexar {

// The readers of a record, one per RecordRead; each gives what the read hands back.
template <class Document>
class RecordReaders {
public:
    virtual Document oracleCloud() = 0;
    virtual Document odata() = 0;
    virtual Document dynamics() = 0;
    virtual Document serviceNow() = 0;
    virtual Document onInstance() = 0;
    virtual Document byUrl() = 0;
    virtual ~RecordReaders() = default;
};

// The fetches of a search page, one per reader of a reply (SearchDialect): the maker's
// ERP's replies are read as Oracle Cloud's are.
template <class Page>
class SearchFetchers {
public:
    virtual Page oracleCloud() = 0;
    virtual Page oracleSimilar() = 0;
    virtual Page sapCloud() = 0;
    virtual Page dynamics() = 0;
    virtual Page serviceNow() = 0;
    virtual Page salesForce() = 0;
    virtual Page quickBooks() = 0;
    virtual ~SearchFetchers() = default;
};

// The read the profile's records take.
template <class Document>
Document readRecordOf(const BackendProfile& profile, RecordReaders<Document>& readers)
{
    switch (profile.records.read) {
    case RecordRead::oracleCloud: return readers.oracleCloud();
    case RecordRead::odata: return readers.odata();
    case RecordRead::dynamics: return readers.dynamics();
    case RecordRead::serviceNow: return readers.serviceNow();
    case RecordRead::onInstance: return readers.onInstance();
    case RecordRead::byUrl: break;
    }
    return readers.byUrl();
}

// The fetch the profile's searches take.
template <class Page>
Page fetchSearchOf(const BackendProfile& profile, SearchFetchers<Page>& fetchers)
{
    switch (profile.search.dialect) {
    case SearchDialect::oracleSimilar: return fetchers.oracleSimilar();
    case SearchDialect::sapCloud: return fetchers.sapCloud();
    case SearchDialect::dynamics: return fetchers.dynamics();
    case SearchDialect::serviceNow: return fetchers.serviceNow();
    case SearchDialect::salesForce: return fetchers.salesForce();
    case SearchDialect::quickBooks: return fetchers.quickBooks();
    case SearchDialect::oracleCloud:
    case SearchDialect::erp: break;
    }
    return fetchers.oracleCloud();
}

}  // namespace plexar
