-- The page of the ticket pool on screen, filled by position.
CREATE TABLE Tickets (
  ID INTEGER,
  Tickets TEXT,
  Tag TEXT
);
