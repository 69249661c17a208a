-- Statistics page "Same The Time Appear Count Analyze": one row per number and
-- the numbers drawn with it 0, 1, 2, 3 and 4 or more times; the Tmp columns are
-- never written and stay hidden.
CREATE TABLE AppearCount (
  No TEXT,
  Never TEXT,
  Once TEXT,
  Twice TEXT,
  Thrice TEXT,
  FourOrMore TEXT,
  Tmp1 TEXT,
  Tmp2 TEXT,
  Tmp3 TEXT
);
