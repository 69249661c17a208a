-- One row per filter. Set and project copies address the eleven columns by
-- position, so every database keeps this order. All values are texts except
-- the number ID; Remark is carried along by the copies and used by nothing else.
CREATE TABLE Filters (
  ID INTEGER,
  Checked TEXT,
  Condition_Caption TEXT,
  Condition_Name TEXT,
  Condition_Type TEXT,
  Condition_Tag TEXT,
  Condition TEXT,
  Condition_Memo TEXT,
  IncludePos TEXT,
  HoldRemove TEXT,
  Remark TEXT
);
