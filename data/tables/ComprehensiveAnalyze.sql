-- Statistics page "Base": one row per drawing, the 21 simple filter measures in
-- the order of their tags. Pages address columns by index and write texts.
CREATE TABLE ComprehensiveAnalyze (
  Date TEXT,
  Numbers TEXT,
  Odd TEXT,
  Even TEXT,
  High TEXT,
  Low TEXT,
  Prime TEXT,
  NumberSum TEXT,
  AverageValue TEXT,
  TheUnitNumberSum TEXT,
  TheUnitNumberDifferent TEXT,
  Successive TEXT,
  SuccessiveGroups TEXT,
  OddSuccessive TEXT,
  EvenSuccessive TEXT,
  MinimumNumber TEXT,
  MaximumNumber TEXT,
  FirstLastDistance TEXT,
  MaxDistance TEXT,
  SmallestDistance TEXT,
  DifferentDistance TEXT,
  AC TEXT,
  SameLastDrawn TEXT
);
