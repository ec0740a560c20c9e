-- The application catalogue of a new installation: one installable application per
-- back-end family, plus the built-in local configuration (never installed or removed).
INSERT INTO qorvane_application (name, code, description, type, status, is_installed, application_type, icon, version) VALUES
  ('Oracle Cloud Applications', 'ORACLE', 'Supply chain, financials and procurement documents of Oracle Cloud', 'oracleCloud', 'Available', 0, 'Internal', 'cloud', '1'),
  ('Oracle E-Business Suite', 'EBS', 'Inventory, purchasing and work-order documents of Oracle E-Business Suite R12', 'oracleCloudSimilar', 'Available', 0, 'Internal', 'storage', '1'),
  ('SAP S/4HANA Cloud', 'SAP', 'Purchasing, sales and stock documents of SAP S/4HANA Cloud', 'sapHanaCloud', 'Available', 0, 'Internal', 'business', '1'),
  ('Dynamics 365 Finance and Operations', 'D365', 'Finance and supply chain entities of Dynamics 365 Finance and Operations', 'msDynamics', 'Available', 0, 'Internal', 'account_balance', '1'),
  ('Dynamics 365 Business Central', 'D365BC', 'Business Central companies, items, customers and documents', 'msDynamicsBusiness', 'Available', 0, 'Internal', 'store', '1'),
  ('ServiceNow', 'SERVICENOW', 'Incidents, requests and configuration items of ServiceNow', 'serviceNow', 'Available', 0, 'Internal', 'support_agent', '1'),
  ('Salesforce', 'SALESFORCE', 'Accounts, contacts, opportunities and cases of Salesforce', 'salesForce', 'Available', 0, 'Internal', 'groups', '1'),
  ('QuickBooks', 'QUICKBOOKS', 'Customers, vendors, items and invoices of QuickBooks', 'quickBooks', 'Available', 0, 'Internal', 'receipt_long', '1'),
  ('Local Configuration', 'local', 'Menus, forms, dashboards and reports of this device', 'local', 'Installed', 1, 'Internal', 'settings', '1');

-- The REST services of Oracle E-Business Suite live under its integrated gateway's root.
UPDATE qorvane_application SET base_path = 'webservices/rest' WHERE code = 'EBS';
