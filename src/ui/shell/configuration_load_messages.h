/*
 * Supplies a fixed, ordered list of texts that is never empty, for a display that goes through
 * them by position.
 */
#pragma once
// The texts that take turns while the initial configuration of an application loads.
#include <QStringList>

namespace plexar {

// Being inline, the function can be defined here and included from several source files. Each call
// builds a new list, so a caller may change or move its own. The texts do not pass through tr(),
// so they stay English whatever the language of the program.
inline QStringList configurationLoadMessages()
{
    // The reminder that the configuration is still in progress stands at indexes 5, 9 and 13, with
    // three other texts between one and the next; an entry added between them shifts that rhythm.
    // Because the reminder repeats, a text alone does not tell its position. Pieces within one
    // QStringLiteral are joined without a gap, so a piece that breaks between words has to carry
    // the space itself, as after "This message will be" in the second entry.
    return {
        QStringLiteral("...Initializing configuration..."),
        QStringLiteral("Onetime configuration is in progress, and it might take a few minutes. This message will be "
                       "removed after the config process is completed"),
        QStringLiteral("For Oracle EBS, the initial configuration creates menus only for header-level entities. If you "
                       "want to create child menus and corresponding relations, run \"Create All Paths For EBS\" from "
                       "the actions screen."),
        QStringLiteral("Plexar allows you to configure all forms & fields: You can choose which fields should be shown "
                       "to a user, which fields should be mandatory, which field should default a value, etc.,"),
        QStringLiteral("Plexar exposes all available APIs for Oracle  Cloud Application and SAP Hana S/4. New forms and "
                       "functions are available whenever Oracle /SAP releases new REST/ODATA APIs"),
        QStringLiteral("...Initial configuration is still in progress..."),
        QStringLiteral("You can use Plexar as a single user interface for Oracle Cloud/SAP Hana/Oracle EBS  with your "
                       "existing internal MES/Quality/PLM/Other Systems"),
        QStringLiteral("Using Plexar, you can show a single form to users fetching data from various systems that "
                       "provide REST interfaces similar to SAP and Oracle without writing any code."),
        QStringLiteral("With the default configuration, you can view and update all the documents that are allowed by "
                       "the corresponding ERP application."),
        QStringLiteral("...Initial configuration is still in progress..."),
        QStringLiteral("For EBS, Qorvane provides java application that exposes all Oracle R12 tables through REST."),
        QStringLiteral("The default configuration also allows you do to all transactions such as Material "
                       "Issue/Receipt/PO Receipt/SO Shipment in Oracle, and all MIGO Transactions in SAP."),
        QStringLiteral("You can create custom transaction flows Ex, user search a document then views some information "
                       "then completes a transaction."),
        QStringLiteral("...Initial configuration is still in progress..."),
        QStringLiteral("Plexar is available on both iOS and Android.  The application is also available for Windows and "
                       "macOS for admins to configure the mobile app "),
    };
}

}  // namespace plexar
