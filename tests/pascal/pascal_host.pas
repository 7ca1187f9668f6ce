{ A Delphi host through tkt00740.pas, on the demo store that TKT_CONNECTION_STRING names:
  pascal_host <expected version> <lookup rounds>. Exit status 0 when every check held. }
program pascal_host;

uses
  SysUtils, tkt00740;

var
  Failures: Integer = 0;
  Branch, Till, Waiter, Judge, Table, AllTables, Consumer, Client, Comanda, Closed: UnicodeString;
  I, Rounds, Answers: Integer;

procedure Check(Condition: Boolean; const What: string);
begin
  if not Condition then
  begin
    WriteLn(ErrOutput, 'FAILED: ', What);
    Inc(Failures);
  end;
end;

{ Packet texts are UTF-8 inside the CBOR map, so a row the store holds shows as its bytes. Frees R. }
function PacketHolds(R: PTktResult; const Utf8: RawByteString): Boolean;
var
  Bytes: RawByteString;
begin
  Result := (R <> nil) and (R^.kind = TKT_RESULT_PACKET) and (R^.packet^ and $E0 = $A0);
  if Result then
  begin
    SetString(Bytes, PAnsiChar(R^.packet), R^.packetSize);
    Result := Pos(Utf8, Bytes) > 0;
  end;
  tkt_FreeResult(R);
end;

{ The error text of R, '' when R is no error. Frees R. }
function ErrorOf(R: PTktResult): UnicodeString;
begin
  Result := '';
  if (R <> nil) and (R^.kind = TKT_RESULT_ERROR) and (R^.errorText[R^.errorLength] = #0) then
    SetString(Result, R^.errorText, R^.errorLength);
  tkt_FreeResult(R);
end;

{ Refused, the entry answers 0 under both names and leaves the host's texts where they were. }
procedure CheckEntryRefused(const When: string);
var
  Mine: AnsiString;
  T: array[0..3] of PAnsiChar;
begin
  Mine := 'mine';
  T[0] := PAnsiChar(Mine); T[1] := nil; T[2] := T[0]; T[3] := T[0];
  Check((CriaConfComanda('15', 'A', 'S', 'S', 'S', @T[0], @T[1], @T[2], @T[3]) = 0)
    and (Cli_tkt00740_CriaConfComanda('15', 'A', 'S', 'S', 'S', @T[0], @T[1], @T[2], @T[3]) = 0)
    and (T[0] = PAnsiChar(Mine)) and (T[1] = nil) and (T[3] = PAnsiChar(Mine)), 'the entry refused ' + When);
end;

procedure CheckUnitTable;
var
  T: PTktPackageInfoTable;
  I: Integer;
begin
  T := GetPackageInfoTable;
  Check((T <> nil) and (T^.unitCount >= 3), 'the unit table lists the runtime and both units');
  if (T = nil) or (T^.unitCount < 3) then
    Exit;
  Check((AnsiString(T^.units^[T^.unitCount - 2].name) = 'Srv_tkt00740')
    and (AnsiString(T^.units^[T^.unitCount - 1].name) = 'Cli_tkt00740'), 'the table ends with Srv_ and Cli_tkt00740');
  for I := 0 to T^.unitCount - 1 do
    Check(Assigned(T^.units^[I].InitProc) and Assigned(T^.units^[I].FinalProc), 'routines of ' + T^.units^[I].name);
end;

begin
  Branch := '0001'; Till := '001'; Waiter := '0001'; Judge := '1'; Table := '0003'; AllTables := 'T';
  Consumer := '0000012345'; Client := '000000000000000000001'; Comanda := '0101'; Closed := '4';
  Rounds := StrToInt(ParamStr(2));

  Check(StrPas(tkt_Version) = ParamStr(1), 'tkt_Version answers ' + ParamStr(1));
  Check(Pos('Initialize', ErrorOf(getValMesa(PWideChar(Branch), PWideChar(Branch), PWideChar(Table)))) > 0,
    'a service before Initialize answers an error naming Initialize');
  CheckEntryRefused('before Initialize');
  CheckUnitTable;

  tkt00740.Initialize;
  Check(PacketHolds(getValMesa(PWideChar(Branch), PWideChar(Branch), PWideChar(AllTables)), 'Mesa 6 - Jardim'),
    'getValMesa lists every table');
  Check(PacketHolds(getValidaGarcom(PWideChar(Waiter), PWideChar(Branch), PWideChar(Till), PWideChar(Judge)),
    'Jo'#$C3#$A3'o Gar'#$C3#$A7'om'), 'getValidaGarcom finds waiter 0001');
  Check(PacketHolds(getValidaCons(PWideChar(Consumer), PWideChar(Client)), 'Jo'#$C3#$A3'o da Concei'),
    'getValidaCons finds consumer 21 by its badge');
  Check(PacketHolds(getConsComan(PWideChar(Branch)), 'PKR_2'), 'getConsComan lists comanda PKR_2');
  { Many crossings: a host and a module that disagreed on who pops the arguments would have lost
    the stack long before the end. }
  Answers := 0;
  for I := 1 to Rounds do
    Inc(Answers, Ord(PacketHolds(getValMesa(PWideChar(Branch), PWideChar(Branch), PWideChar(Table)), 'Mesa 3 - Varanda'))
      + Ord(PacketHolds(getValComanda(PWideChar(Branch), PWideChar(Branch), PWideChar(Comanda), nil, PWideChar(Closed)),
      '0101')));
  Check(Answers = 2 * Rounds, 'every lookup of the rounds answered its row');
  tkt00740.Finalize;

  Answers := 0;
  for I := 1 to 20000 do
    Inc(Answers, Ord(ErrorOf(getValidaGarcom(nil, nil, nil, nil)) <> '') + Ord(ErrorOf(getValMesa(nil, nil, nil)) <> '')
      + Ord(ErrorOf(getValidaCons(nil, nil)) <> '') + Ord(ErrorOf(getConsComan(nil)) <> '')
      + Ord(ErrorOf(getValComanda(nil, nil, nil, nil, nil)) <> ''));
  Check(Answers = 5 * 20000, 'every call after Finalize is refused with a text');
  CheckEntryRefused('after Finalize');

  WriteLn(Failures, ' failed');
  if Failures > 0 then
    Halt(1);
end.
