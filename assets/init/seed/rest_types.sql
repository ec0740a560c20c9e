-- The REST dialects of a new installation, one per family of back-end. An instance
-- names its dialect by rest_type_code; the code is matched in lower case, so the
-- codes here are lower case. update_type "put" sends record updates as PUT, anything
-- else as PATCH.
INSERT INTO rest_type (rest_type_name, rest_type_code, icon, description, update_type, search_result_key,
                       header_accept, response_data_type, post_data_type) VALUES
  ('Oracle Cloud REST', 'oracle', 'cloud', 'Oracle Cloud Applications REST resources', 'patch', 'items', 'application/json', 'json', 'json'),
  ('Oracle E-Business Suite REST', 'ebs', 'storage', 'REST services of Oracle E-Business Suite', 'patch', 'items', 'application/json', 'json', 'json'),
  ('SAP OData', 'sap', 'business', 'OData services of SAP S/4HANA Cloud', 'patch', 'results', 'application/json', 'json', 'json'),
  ('Dynamics 365 OData', 'd365', 'account_balance', 'OData entities of Dynamics 365 Finance and Operations', 'patch', 'value', 'application/json', 'json', 'json'),
  ('Business Central API', 'd365bc', 'store', 'API pages of Dynamics 365 Business Central', 'patch', 'value', 'application/json', 'json', 'json'),
  ('ServiceNow Table API', 'servicenow', 'support_agent', 'Table API of ServiceNow', 'patch', 'result', 'application/json', 'json', 'json'),
  ('Salesforce REST', 'salesforce', 'groups', 'sObject REST resources of Salesforce', 'patch', 'records', 'application/json', 'json', 'json'),
  ('QuickBooks API', 'quickbooks', 'receipt_long', 'Accounting API of QuickBooks', 'patch', 'QueryResponse', 'application/json', 'json', 'json'),
  ('External REST', 'external', 'api', 'Any other REST service that replaces records with PUT', 'put', 'items', 'application/json', 'json', 'json');
